// The scene both recorders film: a page twice the picture's height scrolled by a few pixels
// each frame, with a block moving across it, so most of the picture moves every frame, as when
// reading a long page.
#pragma once

#include <QImage>
#include <QSize>

class QIODevice;
class QPainter;

// The page the scene scrolls through, for a picture of `size`.
[[nodiscard]] QImage scrollingPage(QSize size);
// Paints frame `index` of the scene.
void paintScrollingFrame(QPainter& painter, const QImage& page, QSize size, int index);

// The scene frame by frame, as a reference to compare encodings with.
class ReferenceFrames {
public:
    explicit ReferenceFrames(QSize size);
    [[nodiscard]] QImage frame(int index) const;
    // The first `count` frames as raw BGRA, the input of ffmpeg's encoding and of the
    // comparison.
    void writeRaw(QIODevice& device, int count) const;
    // The same frames in their exact limited-range BT.709 4:2:0 conversion, as raw yuv420p.
    void writeExactYuv(QIODevice& device, int count) const;

private:
    QSize size_;
    QImage page_;
};
