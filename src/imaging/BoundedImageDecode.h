// Decoding with Qt's readers under a limit of the decode's own. Qt's allocation limit is one for
// the whole process (128 MB unless someone raises it, for every reader on every thread), so it
// is never changed here: the image is allocated by us, at the size the header gives and after
// checking it against the limit, and the reader decodes into it.
#pragma once

#include <QImage>
#include <QImageReader>

#include <variant>

enum class ImageDecodeFailure {
    unreadable, // no image, a corrupt one, or one that does not tell its size
    tooLarge,   // its pixels would take more than the limit
};

// Bytes of the image the reader's handler will produce, from its header; 0 when it does not say.
[[nodiscard]] qint64 decodedImageBytes(QImageReader& reader);

// The reader's image (turned when the reader is set to), in the format the reader produces.
// The limit counts the decoded pixels only; a caller that converts them counts that itself.
[[nodiscard]] std::variant<QImage, ImageDecodeFailure> decodeWithinLimit(QImageReader& reader,
                                                                         qint64 maxBytes);
