// The one way images are read from files (the editor's and the tray menu's open commands):
// HEIC and HEIF through libheif, everything else through Qt's readers; always bounded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <variant>

// Pixels a decoded image may take: room for a 16K by 8K screen at 4 bytes a pixel.
inline constexpr qint64 maximumImageBytes = qint64(512) * 1024 * 1024;

// The file's image, turned as its metadata says, in Format_ARGB32_Premultiplied (with
// alpha) or Format_RGB32; or why it cannot be opened, in the user's words.
[[nodiscard]] std::variant<QImage, QString> readImageFile(const QString& path,
                                                          qint64 maxBytes = maximumImageBytes);

// The same for image bytes from elsewhere (the clipboard), under the same bounds.
[[nodiscard]] std::variant<QImage, QString> readImageData(const QByteArray& data,
                                                          qint64 maxBytes = maximumImageBytes);
