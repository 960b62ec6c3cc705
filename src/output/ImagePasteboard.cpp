#include "output/ImagePasteboard.h"

#include "imaging/ImageEncoding.h"
#include "output/ClipboardPngFile.h"
#include "output/DragTempFiles.h"
#include "output/PngPasteboardItem.h"
#include "platform/ClipboardFormats.h"
#include "platform/ProcessMemory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString pngFormat = QStringLiteral("image/png");
const QString urlsFormat = QStringLiteral("text/uri-list");
// GNOME's file managers paste files only from this target.
const QString gnomeFilesFormat = QStringLiteral("x-special/gnome-copied-files");

// The clipboard keeps the copy's PNG (megabytes for a busy screen) while this program owns it.
// Once another program takes the clipboard, or a newer copy replaces it, that memory goes back
// to the system then, not at the end of some later job.
void giveMemoryBackWhenDropped(const QMimeData& data) {
    QObject::connect(&data, &QObject::destroyed, qApp, [] { releaseFreeMemoryLater(); });
}
} // namespace

void fillImageMimeData(QMimeData& data, const QByteArray& png, const std::optional<QUrl>& file) {
    data.setData(pngFormat, png);
    if (file)
        fillFileMimeData(data, *file);
}

void fillFileMimeData(QMimeData& data, const QUrl& file) {
    data.setUrls({file});
    data.setData(gnomeFilesFormat, "copy\n" + file.toEncoded());
}

QStringList imageMimeFormats() {
    return {pngFormat, urlsFormat, gnomeFilesFormat};
}

std::unique_ptr<QMimeData> imageMimeData(const QByteArray& png, const std::optional<QUrl>& file) {
    auto data = std::make_unique<QMimeData>();
    fillImageMimeData(*data, png, file);
    return data;
}

std::optional<QByteArray> copyImageAsPng(QClipboard& clipboard, const QImage& image,
                                         const std::optional<QString>& fileName) {
    auto png = encodePng(image, clipboardPngLevel);
    if (!png || !copyPngToPasteboard(clipboard, *png, fileName))
        return std::nullopt;
    return png;
}

bool copyPngToPasteboard(QClipboard& clipboard, const QByteArray& png,
                         const std::optional<QString>& fileName) {
    if (png.isEmpty())
        return false;
    return offerPasteboardImage(clipboard,
                                pasteboardImageOf(png, fileName.value_or(defaultImageFileName())));
}

std::optional<PasteboardImage> preparePasteboardImage(const QImage& image,
                                                      const QString& fileName) {
    auto png = encodePng(image, clipboardPngLevel);
    if (!png || png->isEmpty())
        return std::nullopt;
    return pasteboardImageOf(std::move(*png),
                             fileName.isEmpty() ? defaultImageFileName() : fileName);
}

PasteboardImage pasteboardImageOf(QByteArray png, const QString& fileName) {
    PasteboardImage made;
    made.file = writeDragTempFile(png, fileName);
    made.png = std::move(png);
    if (made.file && made.file->isLocalFile())
        made.pngFile = std::make_shared<ClipboardPngFile>(made.file->toLocalFile(), made.png);
    return made;
}

bool offerPasteboardImage(QClipboard& clipboard, const PasteboardImage& item) {
    auto* data = new PngPasteboardItem(QtFuture::makeReadyFuture(std::optional(item)));
    data->settle();
    offerOnlyOwnFormats(*data);
    giveMemoryBackWhenDropped(*data);
    clipboard.setMimeData(data, QClipboard::Clipboard);
    return clipboard.mimeData(QClipboard::Clipboard) == data;
}

QFuture<std::optional<QByteArray>>
offerPasteboardImageLater(QClipboard& clipboard, QFuture<std::optional<PasteboardImage>> making) {
    auto* item = new PngPasteboardItem(making);
    offerOnlyOwnFormats(*item);
    giveMemoryBackWhenDropped(*item);
    clipboard.setMimeData(item, QClipboard::Clipboard);
    if (clipboard.mimeData(QClipboard::Clipboard) != item)
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    return making.then(
        qApp,
        [offered = QPointer(item), clipboard = QPointer(&clipboard)](
            const std::optional<PasteboardImage>& made) -> std::optional<QByteArray> {
            if (offered)
                offered->settle();
            // The copy's job ends here: the image it encoded and the encoder's buffers are
            // freed, the PNG alone stays with the clipboard.
            releaseFreeMemoryLater();
            if (made)
                return made->png;
            // Nothing to paste: the clipboard must not look as if it held the copy.
            if (offered && clipboard && clipboard->mimeData(QClipboard::Clipboard) == offered)
                clipboard->clear(QClipboard::Clipboard);
            return std::nullopt;
        });
}

QFuture<std::optional<QByteArray>> copyImageAsPngInBackground(const QImage& image,
                                                              const QString& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || image.isNull())
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    return offerPasteboardImageLater(*clipboard,
                                     QtConcurrent::run(&preparePasteboardImage, image, fileName));
}

bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName) {
    return copyImageAsPng(clipboard, image, fileName).has_value();
}

bool copyImageToPasteboard(const QImage& image, const std::optional<QString>& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && copyImageToPasteboard(*clipboard, image, fileName);
}
