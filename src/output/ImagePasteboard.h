// Copying an image to the clipboard: PNG data, plus the file of a private temporary copy so
// that file managers and chat programs can paste it as a file.
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class ClipboardPngFile;
class QClipboard;

// The one item a copy or a drag offers: "image/png" and, with a file, "text/uri-list" and
// "x-special/gnome-copied-files".
[[nodiscard]] std::unique_ptr<QMimeData> imageMimeData(const QByteArray& png,
                                                       const std::optional<QUrl>& file);
// The same formats put into an existing item.
void fillImageMimeData(QMimeData& data, const QByteArray& png, const std::optional<QUrl>& file);
// The file's formats alone ("text/uri-list" and "x-special/gnome-copied-files").
void fillFileMimeData(QMimeData& data, const QUrl& file);
// The formats such an item holds with its file.
[[nodiscard]] QStringList imageMimeFormats();

// Replaces the clipboard's contents with the image; the temporary copy is named fileName, or
// defaultImageFileName() when none is given. False, with the clipboard untouched, when the
// image cannot be encoded; false too when the clipboard did not take the item. A temporary
// copy that cannot be written only leaves the file out.
bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName = std::nullopt);

// The same with the PNG bytes of the image already made, so a caller can keep them (the
// capture history stores the very bytes that were copied).
bool copyPngToPasteboard(QClipboard& clipboard, const QByteArray& png,
                         const std::optional<QString>& fileName = std::nullopt);

// The same on the application's clipboard.
bool copyImageToPasteboard(const QImage& image,
                           const std::optional<QString>& fileName = std::nullopt);

// The slow part of a copy, safe on any thread: the PNG bytes and the temporary copy (none when
// it could not be written).
struct PasteboardImage {
    QByteArray png;
    std::optional<QUrl> file;
    // What a paste checks the copy against, made beside the PNG because it hashes all of it:
    // with it the clipboard reads the PNG back from the copy; without it, it keeps `png`.
    std::shared_ptr<ClipboardPngFile> pngFile;
};
[[nodiscard]] std::optional<PasteboardImage> preparePasteboardImage(const QImage& image,
                                                                    const QString& fileName);
// The temporary copy of `png` named `fileName` ("Vistrel.png" when empty), with its check:
// the part of preparePasteboardImage after the encoding, for PNG bytes already made.
[[nodiscard]] PasteboardImage pasteboardImageOf(QByteArray png, const QString& fileName);
// Puts a prepared item on the clipboard (main thread); whether the clipboard took it.
bool offerPasteboardImage(QClipboard& clipboard, const PasteboardImage& item);

// Puts an item on the clipboard at once whose PNG and file are being made: other programs that
// ask before they are made are answered when they are. The future gives the PNG the clipboard
// holds once made; none at once when the clipboard did not take the item, none later when
// nothing was made (the item is then taken off the clipboard). Main thread.
[[nodiscard]] QFuture<std::optional<QByteArray>>
offerPasteboardImageLater(QClipboard& clipboard, QFuture<std::optional<PasteboardImage>> making);

// As copyImageAsPng on the application's clipboard, which is taken at once, with the encoding
// and the file on a worker so that a large image does not stop the interface. The future gives
// the PNG bytes the clipboard holds, or none (at once when nothing could be offered).
[[nodiscard]] QFuture<std::optional<QByteArray>>
copyImageAsPngInBackground(const QImage& image, const QString& fileName);

// As copyImageToPasteboard, giving back the PNG bytes the clipboard took, so a caller that
// also keeps the image (the capture history) encodes it only once. None on failure.
[[nodiscard]] std::optional<QByteArray>
copyImageAsPng(QClipboard& clipboard, const QImage& image,
               const std::optional<QString>& fileName = std::nullopt);
