// Pictures the tests draw for themselves.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// One colour all over, opaque.
[[nodiscard]] QImage filledImage(int width, int height, QColor colour = Qt::darkCyan);

// Black text on white in a large sans-serif face, centred vertically in its area: what text
// recognition reads reliably.
[[nodiscard]] QImage textImage(QSize size, const QRect& textArea, int pixelSize,
                               const QString& text);

// The image in the file format Qt's writer names so ("PNG", "JPEG"); quality -1 is the writer's
// default.
[[nodiscard]] QByteArray encoded(const QImage& image, const char* format = "PNG", int quality = -1);
