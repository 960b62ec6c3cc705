// PNG bytes of a capture for the history. One function, so the program's image export can
// take its place without touching the callers.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// None when the image is null or the encoder fails.
[[nodiscard]] std::optional<QByteArray> encodeCapturePng(const QImage& image);
