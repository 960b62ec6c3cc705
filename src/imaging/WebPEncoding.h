// Lossy WebP through libwebp, the one format Qt's writers leave to us.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Whether this build can write WebP at all.
[[nodiscard]] bool webpEncoderAvailable();

// libwebp's quality factor for a quality of nominally 0 to 1: at least 1, at most 100; a
// quality that is not a number counts as the lowest.
[[nodiscard]] float webpQualityFactor(double quality);

// The WebP bytes of the image, or nothing for an empty image, one wider or taller than WebP
// can hold, or an encoder failure.
[[nodiscard]] std::optional<QByteArray> encodeWebP(const QImage& image, double quality);
