// application/x-www-form-urlencoded bodies in which no value can add or change a field.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

using FormItems = QList<QPair<QString, QString>>;

// name=value pairs in the given order joined by "&"; every UTF-8 byte outside letters, digits
// and "-._~" is written as %XX, so "+", "&", "=" and "%" in a value arrive as typed.
[[nodiscard]] QByteArray encodeForm(const FormItems& items);

inline constexpr const char* formContentType = "application/x-www-form-urlencoded; charset=utf-8";
