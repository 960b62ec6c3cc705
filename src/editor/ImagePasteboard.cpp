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
    const auto file = writeDragTempFile(png, fileName.value_or(defaultImageFileName()));
    QMimeData* data = imageMimeData(png, file).release();
    clipboard.setMimeData(data, QClipboard::Clipboard);
    return clipboard.mimeData(QClipboard::Clipboard) == data;
}

bool copyImageToPasteboard(QClipboard& clipboard, const QImage& image,
                           const std::optional<QString>& fileName) {
    return copyImageAsPng(clipboard, image, fileName).has_value();
}

bool copyImageToPasteboard(const QImage& image, const std::optional<QString>& fileName) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && copyImageToPasteboard(*clipboard, image, fileName);
}
