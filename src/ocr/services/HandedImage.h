// Images that another program hands over (over the bus, on standard input, from the clipboard):
// decoded with bounds on the bytes and the pixels, before anything is allocated for them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <variant>

// A screenshot of several 8K screens as PNG stays well below both.
inline constexpr qsizetype maximumHandedImageBytes = qsizetype(64) * 1024 * 1024;
inline constexpr qint64 maximumHandedImagePixels = 100'000'000;

// The image, or why there is none in the user's words.
[[nodiscard]] std::variant<QImage, QString> decodeHandedImage(const QByteArray& bytes);

// "未在所选内容中找到图片。"
[[nodiscard]] QString noImageMessage();
