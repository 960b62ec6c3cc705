// A look at a HEIF file's own structure before libheif decodes it. A grid image is decoded
// tile by tile, and a small file can name one large tile thousands of times or hide tiles far
// larger than the grid it makes up: libheif finds out only after the work and the memory are
// spent. Reading the item references and sizes first keeps the decode within the budget.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Why the primary image's tiles (each reference counted, as each is decoded), or the picture
// its grid puts them together in, would take more than maxBytes at bytesPerPixel, or more tiles
// than any real photo has, or why the file cannot be judged (a box that real files hold once,
// such as "meta", "pitm", "iref", "iprp", "ipco", "ipma", "iloc", "idat" or "iinf", appears twice);
// nothing when the tiles fit, when the primary image is no grid, or when the structure cannot be
// read (libheif judges that).
[[nodiscard]] std::optional<QString> checkGridTiles(QByteArrayView file, qint64 maxBytes,
                                                    qint64 bytesPerPixel);
