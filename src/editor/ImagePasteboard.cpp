#include "editor/ImagePasteboard.h"

#include "editor/DragTempFiles.h"
#include "editor/ImageEncoding.h"

#include <QClipboard>
#include <QGuiApplication>

std::unique_ptr<QMimeData> imageMimeData(const QByteArray& png, const std::optional<QUrl>& file) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    if (file) {
        data->setUrls({*file});
        // GNOME's file managers paste files only from this target.
        data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + file->toEncoded());
    }
    return data;
}

bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName) {
    const auto png = encodeImage(image, SaveFormat::png, 1.0);
    return png && copyPngToPasteboard(clipboard, *png, fileName);
}

bool copyPngToPasteboard(QClipboard& clipboard, const QByteArray& png,
                         const std::optional<QString>& fileName) {
    if (png.isEmpty())
        return false;
    const auto file = writeDragTempFile(png, fileName.value_or(defaultImageFileName()));
    QMimeData* data = imageMimeData(png, file).release();
    clipboard.setMimeData(data, QClipboard::Clipboard);
    return clipboard.mimeData(QClipboard::Clipboard) == data;
}

bool copyImageToPasteboard(const QImage& image, const std::optional<QString>& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && copyImageToPasteboard(*clipboard, image, fileName);
}
