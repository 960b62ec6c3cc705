// Images with real detail for encoder tests: gradients, text and noise compress and decode
// like screenshots do, where a flat fill would hide faults.
#pragma once

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

inline QImage sampleImage(QSize size, bool translucent = false) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 90, 200, translucent ? 128 : 255));
    gradient.setColorAt(1, QColor(240, 180, 40, 255));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator noise(7);
    for (int i = 0; i < size.width() * size.height() / 50; ++i)
        painter.fillRect(noise.bounded(size.width()), noise.bounded(size.height()), 1, 1,
                         QColor::fromRgb(noise.generate() | 0xff000000U));
    QFont font;
    font.setPixelSize(std::max(6, size.height() / 8));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("截图 Vistrel 123"));
    return image;
}
