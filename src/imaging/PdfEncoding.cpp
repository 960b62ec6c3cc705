#include "imaging/PdfEncoding.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

std::optional<QByteArray> encodePdf(const QImage& image) {
    if (image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        // ExactMatch: without it Qt snaps a size near a paper format (A4, Letter) to that.
        const QPageSize pageSize(QSizeF(image.width(), image.height()), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch);
        if (!writer.setPageLayout(
                QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)))
            return std::nullopt;
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        // Without this hint Qt stores the picture as a JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF(0, 0, image.width(), image.height()), image);
        if (!painter.end())
            return std::nullopt;
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
