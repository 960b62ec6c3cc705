/*
 * Paints an artificial desktop that comes out the same on each run with the same size and fonts,
 * because its random numbers start from fixed seeds. One generator is passed through both text
 * windows and then the photo, so adding, removing or reordering a draw changes everything painted
 * after it. The noisy variant starts from the finished desktop and disturbs each pixel with a
 * second generator.
 */
#include "support/RealisticScreenshot.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace {

// Writes pixels straight into memory, so the image must have 32 bits per pixel, the area must lie
// inside it and no painter may be active on it.
void drawPhoto(QImage& image, const QRect& area, QRandomGenerator& random) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double u = double(x - area.left()) / area.width();
            const double v = double(y - area.top()) / area.height();
            const double sky = 0.5 + 0.5 * std::sin(u * 7.0 + std::cos(v * 5.0) * 2.0);
            // From -12 to 11, and the same for all three channels, so the grain changes brightness
            // more than hue.
            const int grain = int(random.bounded(24)) - 12;
            // At the top left corner u and v are 0 and sky is about 0.95, which gives 203, 118,
            // 200 before the grain; a grain of -12 makes it 191, 106, 188.
            row[x] = qRgb(std::clamp(int(60 + 150 * sky * (1 - v)) + grain, 0, 255),
                          std::clamp(int(90 + 120 * v + 30 * sky) + grain, 0, 255),
                          std::clamp(int(200 - 120 * v * sky) + grain, 0, 255));
        }
    }
}

void drawTextWindow(QPainter& painter, const QRect& frame, int lineHeight,
                    QRandomGenerator& random) {
    painter.fillRect(frame, QColor(250, 250, 250));
    painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), 56)), QColor(232, 232, 236));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // A line height of 34 gives letters of 22 pixels and 26 gives 17, leaving the rest as space
    // between lines.
    font.setPixelSize(lineHeight * 2 / 3);
    painter.setFont(font);
    static const QStringList words{
        QStringLiteral("截图"),     QStringLiteral("screenshot"), QStringLiteral("标注"),
        QStringLiteral("export()"), QStringLiteral("识别文字"),   QStringLiteral("QImage"),
        QStringLiteral("翻译"),     QStringLiteral("return"),     QStringLiteral("配置"),
        QStringLiteral("const"),    QStringLiteral("窗口"),       QStringLiteral("42;")};
    // y is the baseline of the text: the first one lies 80 pixels down, clear of the 56 pixel
    // title bar.
    for (int y = frame.top() + 80; y < frame.bottom() - lineHeight; y += lineHeight) {
        QString line;
        // 4 to 13 words. About one line in five is then blue, and the left margin is 24, 56 or 88
        // pixels, like indented code.
        const int count = 4 + int(random.bounded(10));
        for (int i = 0; i < count; ++i)
            line += words[int(random.bounded(words.size()))] + u' ';
        painter.setPen(random.bounded(5) == 0 ? QColor(30, 100, 200) : QColor(30, 30, 30));
        painter.drawText(frame.left() + 24 + int(random.bounded(3)) * 32, y, line);
    }
}

} // namespace

QImage realisticScreenshot(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(2026);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient desktop(0, 0, size.width(), size.height());
    desktop.setColorAt(0, QColor(20, 40, 90));
    desktop.setColorAt(0.5, QColor(120, 60, 140));
    desktop.setColorAt(1, QColor(240, 140, 80));
    painter.fillRect(image.rect(), desktop);
    QRadialGradient glow(size.width() * 0.7, size.height() * 0.3, size.height() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), glow);

    // Everything but the bar is placed in fractions of the picture. At 3840×2160 the first window
    // starts at 192, 180 and measures 1728×1728.
    const int w = size.width();
    const int h = size.height();
    drawTextWindow(painter, QRect(w / 20, h / 12, w * 9 / 20, h * 4 / 5), 34, random);
    drawTextWindow(painter, QRect(w * 11 / 20, h / 2, w * 2 / 5, h * 9 / 20), 26, random);
    // The painter has to let go of the image before drawPhoto reaches the same pixels through
    // scanLine.
    painter.end();
    drawPhoto(image, QRect(w * 11 / 20, h / 12, w * 2 / 5, h * 7 / 20), random);

    painter.begin(&image);
    painter.fillRect(QRect(0, h - 72, w, 72), QColor(30, 30, 34, 235));
    // 14 squares at a pitch of 80 pixels take 1120, so starting 560 left of the middle centres the
    // row. The hues run from 0 to 325, within the 359 that fromHsv accepts.
    for (int i = 0; i < 14; ++i)
        painter.fillRect(QRect(w / 2 - 7 * 80 + i * 80 + 12, h - 62, 52, 52),
                         QColor::fromHsv(i * 25, 160, 220));
    return image;
}

QImage noisyScreenshot(QSize size) {
    // Without an alpha channel the colour values can be changed on their own; premultiplied ones
    // would have to stay below their alpha.
    QImage image = realisticScreenshot(size).convertToFormat(QImage::Format_RGB32);
    QRandomGenerator random(4242);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One draw serves all three channels: bits 0 to 4 for red, 5 to 9 for green and 10 to
            // 14 for blue.
            const quint32 bits = random.generate();
            // Five bits give 0 to 31, shifted to -16 to 15. A channel at 250 with a grain of 15
            // would reach 265 and is held at 255.
            const auto grain = [bits](int shift) { return int((bits >> shift) & 31) - 16; };
            const QRgb p = row[x];
            row[x] = qRgb(std::clamp(qRed(p) + grain(0), 0, 255),
                          std::clamp(qGreen(p) + grain(5), 0, 255),
                          std::clamp(qBlue(p) + grain(10), 0, 255));
        }
    }
    return image;
}
