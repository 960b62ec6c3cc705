/*
 * Draws opaque images in memory and encodes them to bytes through a buffer, without touching the
 * disk.
 */
#include "support/TestImages.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

QImage filledImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage textImage(QSize size, const QRect& textArea, int pixelSize, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background must be filled before the text is
    // drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // With no horizontal flag, the text starts at the area's left edge.
    painter.drawText(textArea, Qt::AlignVCenter, text);
    return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}
