// HEIC through libheif: writing with its HEVC encoder, and reading, which Qt cannot do.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <variant>

// The HEIC bytes of the image at the quality (0.1 to 1, already clamped by the caller), or
// nothing when the image is empty or the encoder fails. Alpha is kept only when some pixel
// is not opaque.
[[nodiscard]] std::optional<QByteArray> encodeHeic(const QImage& image, double quality);

// The primary image of HEIF bytes, turned and cropped as the file says; or why it cannot be
// read, in the user's words. An image whose pixels would take more than maxBytes is refused
// before it is decoded.
[[nodiscard]] std::variant<QImage, QString> decodeHeif(const QByteArray& data, qint64 maxBytes);
