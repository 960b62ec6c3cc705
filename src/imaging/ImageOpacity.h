#pragma once

#include <QImage>

// True when no pixel of the image is even partly transparent; lets encoders drop an alpha
// channel that carries nothing.
[[nodiscard]] bool isOpaque(const QImage& image);
