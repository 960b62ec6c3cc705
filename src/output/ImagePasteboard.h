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

// The temporary copy of a copy's PNG, with what a paste checks it against.
struct PasteboardFile {
    QUrl url;
    // Made beside the file because it hashes all of the PNG: with it the clipboard reads the
    // PNG back from the copy; without it, it keeps the PNG in memory.
    std::shared_ptr<ClipboardPngFile> check;
};
// Writes the temporary copy of `png` named `fileName` ("Vistrel.png" when empty) with its
// check; none when it could not be written. Slow for a large PNG: safe on any thread.
[[nodiscard]] std::optional<PasteboardFile> writePasteboardFile(const QByteArray& png,
                                                                const QString& fileName);
// A copy's PNG with its temporary copy, once both are made.
struct PasteboardImage {
    QByteArray png;
    // None when it could not be written: the PNG alone is offered.
    std::optional<PasteboardFile> file;
};

// Puts a made PNG and its file (none: the PNG alone) on the clipboard (main thread); whether
// the clipboard took it.
bool offerPasteboardImage(QClipboard& clipboard, const QByteArray& png,
                          const std::optional<PasteboardFile>& file);

// What a copy put on the clipboard: the PNG, and the temporary copy's path when one was written.
struct ClipboardCopy {
    QByteArray png;
    QString file;
};

// Puts an item on the clipboard at once whose PNG is being made; a worker writes its file named
// `fileName` once the PNG is there. Other programs that ask for the PNG before it is made are
// answered as soon as it is, without waiting for the file; those that ask for the file, once it
// is written. The future gives what the clipboard holds once the file is done with; none at
// once when the clipboard did not take the item, none later when no PNG was made (the item is
// then taken off the clipboard). Main thread.
[[nodiscard]] QFuture<std::optional<ClipboardCopy>>
offerPngLater(QClipboard& clipboard, QFuture<std::optional<QByteArray>> png,
              const QString& fileName);

// As copyImageAsPng on the application's clipboard, which is taken at once, with the encoding
// and the file on workers so that a large image does not stop the interface. The future gives
// the PNG bytes the clipboard holds, or none (at once when nothing could be offered).
[[nodiscard]] QFuture<std::optional<QByteArray>>
copyImageAsPngInBackground(const QImage& image, const QString& fileName);
// The same for an image still being made (an editor's flattening): the clipboard is taken
// before it is there. An image that cannot be made takes the item off the clipboard again. The
// future gives the copy's file too, which an editor removes once masks cover the capture.
[[nodiscard]] QFuture<std::optional<ClipboardCopy>>
copyImageWhenMade(QFuture<std::optional<QImage>> making, const QString& fileName);

// As copyImageToPasteboard, giving back the PNG bytes the clipboard took, so a caller that
// also keeps the image (the capture history) encodes it only once. None on failure.
[[nodiscard]] std::optional<QByteArray>
copyImageAsPng(QClipboard& clipboard, const QImage& image,
               const std::optional<QString>& fileName = std::nullopt);
