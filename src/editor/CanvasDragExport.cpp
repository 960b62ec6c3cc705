#include "editor/CanvasDragExport.h"

#include "app/FileNames.h"
#include "editor/DragTempFiles.h"
#include "editor/FlattenedImage.h"
#include "editor/ImageEncoding.h"

#include <QDateTime>

std::optional<CanvasExportDrag> makeCanvasExportDrag(const EditorDocument& document,
                                                     const QString& fileName) {
    std::optional<QImage> image = renderFlattenedImage(document);
    if (!image)
        return std::nullopt;
    const std::optional<QByteArray> png = encodeImage(*image, SaveFormat::png, 1.0);
    if (!png)
        return std::nullopt;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), *png);
    // Without the file a drop still gets the bytes.
    if (const std::optional<QUrl> url = writeDragTempFile(*png, fileName))
        data->setUrls({*url});
    return CanvasExportDrag{std::move(*image), std::move(data)};
}

CanvasExportDragMaker canvasExportDragMaker() {
    return [](const EditorDocument& document) {
        return makeCanvasExportDrag(
            document, makeFileName(QStringLiteral("png"), QDateTime::currentDateTime()));
    };
}
