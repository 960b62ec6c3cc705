// The text of the settings file. Qt's own JSON reader refuses the whole file for one number it
// cannot hold (1e999, or Infinity and NaN as Python writes them) and drops a leading U+FEFF
// from strings and keys, so the file is read here instead; every character of a string or key
// comes back as it was written.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>

#include <optional>

// The object the text holds; nothing when it is not one JSON object. Numbers too large for a
// double read as ±infinity, "Infinity", "-Infinity" and "NaN" as those values.
[[nodiscard]] std::optional<QJsonObject> parseSettingsJson(QByteArrayView text);

// Indented JSON of the object. Infinities are written as the largest finite numbers and NaN as
// null, so the file stays JSON every program reads.
[[nodiscard]] QByteArray settingsJsonText(const QJsonObject& object);
