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
    return offerPasteboardImage(
        clipboard, png, writePasteboardFile(png, fileName.value_or(defaultImageFileName())));
}

std::optional<PasteboardFile> writePasteboardFile(const QByteArray& png, const QString& fileName) {
    const std::optional<QUrl> url =
        writeDragTempFile(png, fileName.isEmpty() ? defaultImageFileName() : fileName);
    if (!url)
        return std::nullopt;
    PasteboardFile written{*url, nullptr};
    if (url->isLocalFile())
        written.check = std::make_shared<ClipboardPngFile>(url->toLocalFile(), png);
    return written;
}

bool offerPasteboardImage(QClipboard& clipboard, const QByteArray& png,
                          const std::optional<PasteboardFile>& file) {
    auto* data =
        new PngPasteboardItem(QtFuture::makeReadyFuture(std::optional(png)),
                              QtFuture::makeReadyFuture(std::optional(PasteboardImage{png, file})));
    data->takeFile();
    offerOnlyOwnFormats(*data);
    giveMemoryBackWhenDropped(*data);
    clipboard.setMimeData(data, QClipboard::Clipboard);
    return clipboard.mimeData(QClipboard::Clipboard) == data;
}

QFuture<std::optional<ClipboardCopy>> offerPngLater(QClipboard& clipboard,
                                                    QFuture<std::optional<QByteArray>> png,
                                                    const QString& fileName) {
    // On a worker right after the PNG, while other programs already paste it.
    QFuture<std::optional<PasteboardImage>> made = png.then(
        QtFuture::Launch::Async,
        [fileName](const std::optional<QByteArray>& png) -> std::optional<PasteboardImage> {
            if (!png)
                return std::nullopt;
            return PasteboardImage{*png, writePasteboardFile(*png, fileName)};
        });
    auto* item = new PngPasteboardItem(png, made);
    offerOnlyOwnFormats(*item);
    giveMemoryBackWhenDropped(*item);
    clipboard.setMimeData(item, QClipboard::Clipboard);
    if (clipboard.mimeData(QClipboard::Clipboard) != item)
        return QtFuture::makeReadyFuture(std::optional<ClipboardCopy>());
    return made.then(
        qApp,
        [offered = QPointer(item), clipboard = QPointer(&clipboard)](
            const std::optional<PasteboardImage>& copy) -> std::optional<ClipboardCopy> {
            if (offered)
                offered->takeFile();
            // The copy's job ends here: the image it encoded and the encoder's buffers are freed,
            // the PNG alone stays with the clipboard. Given back once a paste that asked at
            // once has all of it: giving memory back during it held a 4K copy's paste up by
            // 0.3-0.4 s.
            afterClipboardTransfers([] { releaseFreeMemoryLater(); });
            if (copy)
                return ClipboardCopy{copy->png,
                                     copy->file ? copy->file->url.toLocalFile() : QString()};
            // Nothing to paste: the clipboard must not look as if it held the copy.
            if (offered && clipboard && clipboard->mimeData(QClipboard::Clipboard) == offered)
                clipboard->clear(QClipboard::Clipboard);
            return std::nullopt;
        });
}

QFuture<std::optional<QByteArray>> copyImageAsPngInBackground(const QImage& image,
                                                              const QString& fileName) {
    if (image.isNull())
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    return copyImageWhenMade(QtFuture::makeReadyFuture(std::optional(image)), fileName)
        .then([](const std::optional<ClipboardCopy>& copy) -> std::optional<QByteArray> {
            if (copy)
                return copy->png;
            return std::nullopt;
        });
}

QFuture<std::optional<ClipboardCopy>> copyImageWhenMade(QFuture<std::optional<QImage>> making,
                                                        const QString& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return QtFuture::makeReadyFuture(std::optional<ClipboardCopy>());
    QFuture<std::optional<QByteArray>> png =
        making.then(QtFuture::Launch::Async, [](const std::optional<QImage>& image) {
            return image ? encodePng(*image, clipboardPngLevel) : std::nullopt;
        });
    return offerPngLater(*clipboard, png, fileName);
}

bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName) {
    return copyImageAsPng(clipboard, image, fileName).has_value();
}

bool copyImageToPasteboard(const QImage& image, const std::optional<QString>& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && copyImageToPasteboard(*clipboard, image, fileName);
}
