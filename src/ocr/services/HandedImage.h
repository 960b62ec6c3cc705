// Images that another program hands over (over the bus, on standard input, from the clipboard):
// decoded with bounds on the bytes and the pixels, before anything is allocated for them.
#pragma once

#include "ocr/services/HandedImageBytes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <variant>

// A screenshot of several 8K screens stays well below it.
inline constexpr qint64 maximumHandedImagePixels = 100'000'000;

// The image, or why there is none in the user's words.
[[nodiscard]] std::variant<QImage, QString> decodeHandedImage(const QByteArray& bytes);
