/*
 * Makes each frame from its index alone, so any frame can be painted again at any time and comes
 * out the same. The page is painted once and kept; a frame copies a window of it and adds the
 * block.
 */
#include "support/ScrollingScene.h"

#include "support/ExactYuv.h"
#include "support/RealisticScreenshot.h"

#include <QIODevice>
#include <QPainter>

namespace {

constexpr int scrollPerFrame = 6;

} // namespace

QImage scrollingPage(QSize size) {
    return realisticScreenshot({size.width(), size.height() * 2});
}

void paintScrollingFrame(QPainter& painter, const QImage& page, QSize size, int index) {
    // At 3840×2160 the page is 4320 high, so the offset runs from 0 to 2154 and starts over after
    // 360 frames.
    const int offset = (index * scrollPerFrame) % (page.height() - size.height());
    painter.drawImage(QPoint(0, 0), page, QRect(QPoint(0, offset), size));
    // Moves 42 pixels to the right per frame and wraps before it would leave the picture, which
    // must be wider than 200 pixels.
    painter.fillRect(QRect((offset * 7) % (size.width() - 200), size.height() / 3, 200, 120),
                     Qt::magenta);
}

ReferenceFrames::ReferenceFrames(QSize size)
    : size_(size)
    , page_(scrollingPage(size)) {}

QImage ReferenceFrames::frame(int index) const {
    QImage image(size_, QImage::Format_RGB32);
    QPainter painter(&image);
    paintScrollingFrame(painter, page_, size_, index);
    return image;
}

void ReferenceFrames::writeRaw(QIODevice& device, int count) const {
    for (int i = 0; i < count; ++i) {
        const QImage image = frame(i);
        device.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
}

void ReferenceFrames::writeExactYuv(QIODevice& device, int count) const {
    for (int i = 0; i < count; ++i)
        device.write(exactYuv420(frame(i)));
}
