/*
 * Paints a gradient, lines of text and sparse pixel noise into one image; text colours and noise
 * draw on a single generator with a fixed seed, so a given size repeats the same random sequence
 * on each call.
 */
#include "SampleCapture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

QImage sampleCapture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor(30, 60, 120));
    background.setColorAt(0.5, QColor(220, 220, 200));
    background.setColorAt(1, QColor(120, 20, 60));
    painter.fillRect(image.rect(), background);

    QRandomGenerator random(42);
    QFont font;
    font.setPixelSize(18);
    painter.setFont(font);
    for (int y = 30; y < height; y += 26) {
        painter.setPen(QColor::fromRgb(random.generate() | 0xff000000u));
        painter.drawText(20 + (y % 200), y,
                         QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 "
                                        "日志 %1")
                             .arg(y)
                             .repeated(3));
    }
    // The painter must let go of the image before scanLine() hands out raw rows for writing.
    painter.end();

    // Sparse noise on top, as in photographs and anti-aliased interfaces.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = static_cast<int>(random.bounded(7)); x < width; x += 7) {
            // The mask leaves alpha alone and flips only the low four bits of each colour channel,
            // so a channel moves by at most 15 and the opaque pixels stay valid as premultiplied.
            row[x] ^= random.generate() & 0x000f0f0fu;
        }
    }
    return image;
}
