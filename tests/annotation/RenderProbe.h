// Small fixtures for drawing annotations into images and reading pixels back in y-up terms.
#pragma once

#include "annotation/AnnotationRenderer.h"

#include <QImage>
#include <QPainter>

// A white image of the given size.
inline QImage blankImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The pixel at display position (x, y), y counted from the bottom row.
inline QRgb pixelYUp(const QImage& image, int x, int y) {
    return image.pixel(x, image.height() - 1 - y);
}

// Draws the annotations at 1:1 over a copy of `image`, as an export does.
inline QImage drawnAtFullSize(const QImage& image, const QList<Annotation>& annotations) {
    return flattenAnnotations(image, annotations);
}

// The annotations drawn at `zoom` into a canvas of the zoomed image's size.
inline QImage drawnAtZoom(const QList<Annotation>& annotations, QSize imageSize, double zoom,
                          QColor background = Qt::white) {
    QImage canvas(imageSize * zoom, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(background);
    QPainter painter(&canvas);
    AnnotationRenderer().drawAll(painter, annotations,
                                 blankImage(imageSize.width(), imageSize.height()),
                                 {QRectF(canvas.rect()), QSizeF(imageSize)});
    return canvas;
}

// The smallest rectangle (y down) holding every pixel that differs from `background`.
inline QRect inkBounds(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool closeTo(QRgb actual, QRgb expected, int tolerance) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
           std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}
