#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A one-page PDF exactly as large as the image, one point per pixel, its pixels stored
// losslessly.
[[nodiscard]] std::optional<QByteArray> encodePdf(const QImage& image);
