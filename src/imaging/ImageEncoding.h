// Turning a finished image into the bytes of one of the six save formats.
#pragma once

#include "app/SaveFormat.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The quality an encoder is given: at least 0.1, at most 1.0; a quality that is not a number
// counts as the lowest.
[[nodiscard]] double clampedQuality(double quality);

// The image in the format; the quality counts for jpg and heic (clamped) and for webp (as
// its quality factor) and is ignored by the others. Nothing when the format cannot encode
// the image; callers turn that into ImageExportError::forFailedEncoding.
[[nodiscard]] std::optional<QByteArray> encodeImage(const QImage& image, SaveFormat format,
                                                    double quality);

// Encodes the image and writes it at path as a file of the user's (writeUserFile), handing the
// bytes written to `written` when given. Why it failed, in the user's words; nothing when it was
// written. Slow for large images: for worker threads.
[[nodiscard]] std::optional<QString> writeEncodedImage(const QImage& image, SaveFormat format,
                                                       double quality, const QString& path,
                                                       QByteArray* written = nullptr);

// The zlib level of PNG saves: levels above this one shrink screenshots by only a few per cent
// more.
inline constexpr int pngCompressionLevel = 3;
// The zlib level of clipboard copies: another program pastes right after Return, and waits
// for the whole PNG; a file a little larger costs it less than the longer search.
inline constexpr int clipboardPngLevel = 1;

// The image as PNG at that zlib level, as encodeImage writes PNG otherwise. Nothing for an
// empty image or a failure.
[[nodiscard]] std::optional<QByteArray> encodePng(const QImage& image, int zlibLevel);
