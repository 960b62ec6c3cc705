#include "editor/CanvasDragExport.h"

#include "annotation/AnnotationRenderer.h"
#include "app/FileNames.h"
#include "editor/CaptureCopies.h"
#include "editor/FlattenedImage.h"
#include "imaging/ImageEncoding.h"
#include "output/DeferredImageMimeData.h"
#include "output/DragTempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Flattening, encoding and writing a large picture take seconds; only the small picture under
// the pointer is drawn before the drag starts.
std::optional<DeferredImage> makeDraggedImage(const FlatteningInput& input,
                                              const QString& fileName) {
    const std::optional<QImage> image = input.render();
    if (!image)
        return std::nullopt;
    std::optional<QByteArray> png = encodeImage(*image, SaveFormat::png, 1.0);
    if (!png)
        return std::nullopt;
    // Without the file a drop still gets the bytes.
    std::optional<QUrl> file = writeDragTempFile(*png, fileName);
    return DeferredImage{std::move(*png), std::move(file)};
}

} // namespace

QImage renderExportDragPreview(const FlatteningInput& input) {
    const QSize size = exportDragImageSize(input.displayImage.size()).toSize();
    if (input.displayImage.isNull() || size.isEmpty())
        return {};
    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    QImage source = input.displayImage;
    // A pixel ratio carried by the picture would shrink it on the painter.
    source.setDevicePixelRatio(1);
    painter.drawImage(target, source);
    AnnotationRenderer().drawAll(painter, input.annotations, input.displayImage,
                                 RenderTarget{target, QSizeF(input.displayImage.size())});
    return preview;
}

std::optional<CanvasExportDrag> makeCanvasExportDrag(const EditorDocument& document,
                                                     const QString& fileName,
                                                     DragCopyWritten written) {
    FlatteningInput input = FlatteningInput::of(document);
    QImage preview = renderExportDragPreview(input);
    if (preview.isNull())
        return std::nullopt;
    auto made = QtConcurrent::run(&makeDraggedImage, std::move(input), fileName);
    if (written) {
        // Told from the worker by a queued call: a drop target that asks for the data waits on
        // the main thread for this very future, so nothing here may wait for that thread.
        made = made.then([written = std::move(written)](std::optional<DeferredImage> image) {
            if (image && image->file)
                QMetaObject::invokeMethod(
                    qApp, [written, file = image->file->toLocalFile()] { written(file); });
            return image;
        });
    }
    auto data = std::make_unique<DeferredImageMimeData>(std::move(made));
    return CanvasExportDrag{std::move(preview), std::move(data)};
}

CanvasExportDragMaker canvasExportDragMaker(QObject& canvas) {
    return [canvas = QPointer(&canvas)](const EditorDocument& document) {
        return makeCanvasExportDrag(
            document, makeFileName(QStringLiteral("png"), QDateTime::currentDateTime()),
            [canvas](const QString& file) {
                if (canvas)
                    CaptureCopies::of(*canvas).add(file);
            });
    };
}
