/*
 * Turns an image into PNG bytes and offers them on the clipboard, together with the URL of a
 * temporary file when there is one. Encoding and writing the file come first; offerPasteboardImage
 * then builds the mime data and hands it over. The direct calls do both steps in the caller's
 * thread, while the background call splits them between a worker and the application's thread. A
 * failed encoding or offer comes back as false or an empty optional.
 */
#include "editor/ImagePasteboard.h"

#include "editor/DragTempFiles.h"
#include "editor/ImageEncoding.h"
#include "platform/ClipboardFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

std::unique_ptr<QMimeData> imageMimeData(const QByteArray& png, const std::optional<QUrl>& file) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    // Without a file the PNG bytes are still offered.
    if (file) {
        data->setUrls({*file});
        // GNOME's file managers paste files only from this target.
        data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + file->toEncoded());
    }
    return data;
}

std::optional<QByteArray> copyImageAsPng(QClipboard& clipboard, const QImage& image,
                                         const std::optional<QString>& fileName) {
    auto png = encodeImage(image, SaveFormat::png, 1.0);
    if (!png || !copyPngToPasteboard(clipboard, *png, fileName))
        return std::nullopt;
    return png;
}

bool copyPngToPasteboard(QClipboard& clipboard, const QByteArray& png,
                         const std::optional<QString>& fileName) {
    if (png.isEmpty())
        return false;
    return offerPasteboardImage(
        clipboard, {png, writeDragTempFile(png, fileName.value_or(defaultImageFileName()))});
}

std::optional<PasteboardImage> preparePasteboardImage(const QImage& image,
                                                      const QString& fileName) {
    auto png = encodeImage(image, SaveFormat::png, 1.0);
    if (!png || png->isEmpty())
        return std::nullopt;
    // Written before the return below moves the bytes out of png.
    auto file = writeDragTempFile(*png, fileName.isEmpty() ? defaultImageFileName() : fileName);
    return PasteboardImage{std::move(*png), std::move(file)};
}

bool offerPasteboardImage(QClipboard& clipboard, const PasteboardImage& item) {
    // The clipboard takes ownership in setMimeData, hence the release.
    QMimeData* data = imageMimeData(item.png, item.file).release();
    offerOnlyOwnFormats(*data);
    clipboard.setMimeData(data, QClipboard::Clipboard);
    // Success means that the clipboard now holds this very object, so the pointers are compared,
    // not the contents.
    return clipboard.mimeData(QClipboard::Clipboard) == data;
}

QFuture<std::optional<QByteArray>> copyImageAsPngInBackground(const QImage& image,
                                                              const QString& fileName) {
    // The task keeps its own copies of the arguments, so the caller's may go away. The clipboard
    // belongs to the GUI thread; qApp as context runs the continuation there.
    return QtConcurrent::run(&preparePasteboardImage, image, fileName)
        .then(qApp, [](const std::optional<PasteboardImage>& item) -> std::optional<QByteArray> {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!item || clipboard == nullptr || !offerPasteboardImage(*clipboard, *item))
                return std::nullopt;
            return item->png;
        });
}

bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName) {
    return copyImageAsPng(clipboard, image, fileName).has_value();
}

bool copyImageToPasteboard(const QImage& image, const std::optional<QString>& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && copyImageToPasteboard(*clipboard, image, fileName);
}
