// PNG encoding split across cores: a full 4K capture is bound by zlib on one core, so the rows
// are cut into bands that are filtered and deflated on their own threads and joined into one
// zlib stream.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The image as a PNG file: 8-bit RGB when the image has no alpha channel, 8-bit RGBA (not
// premultiplied) otherwise. `bandCount` 0 picks one band per core for large images and a
// single band for small ones; any other count is used as given (at most one band per row).
// Nothing for an empty image or a failure of zlib.
[[nodiscard]] std::optional<QByteArray> encodePngInBands(const QImage& image, int zlibLevel,
                                                         int bandCount = 0);
