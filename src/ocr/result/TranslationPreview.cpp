/*
 * Paints the recognised image on a dark backdrop and, over it, each translated line in a box at
 * the place of the original. The geometry helpers work with y pointing up, so rectangles are
 * flipped with the widget's height just before drawing; image and lines must use the same height
 * to stay aligned. The setters store their data and schedule a repaint.
 */
#include "ocr/result/TranslationPreview.h"

#include "ocr/result/PreviewGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor colorOf(const std::optional<RGBAColor>& color, const QColor& fallback) {
    if (!color)
        return fallback;
    return QColor::fromRgbF(static_cast<float>(color->red), static_cast<float>(color->green),
                            static_cast<float>(color->blue), static_cast<float>(color->alpha));
}

// Changes the painter's font and pen and leaves them changed; paintEvent undoes that with its save
// and restore.
void drawLine(QPainter& painter, const OCRTranslatedLine& line, const YUpRect& box,
              double viewHeight) {
    const QRectF boxRect = toYDown(box, viewHeight);
    QPainterPath background;
    // One pixel of margin on each side: a box of 100 by 20 gets a background of 102 by 22.
    background.addRoundedRect(boxRect.adjusted(-1, -1, 1, 1), 2, 2);
    painter.fillPath(background, colorOf(line.backgroundColor, QColor::fromRgbF(0, 0, 0, 0.62f)));

    QFont font = painter.font();
    // Qt rejects a pixel size of zero or less, so very low boxes still get a size of 1.
    font.setPixelSize(std::max(1, qRound(previewFontSize(box.height()))));
    painter.setFont(font);
    painter.setPen(colorOf(line.textColor, Qt::white));
    const QRectF textRect(boxRect.left(), boxRect.top(), previewTextWidth(box.width()),
                          boxRect.height());
    // Measured with the very font that draws it, so a translation too long for its box ends in an
    // ellipsis.
    const QString shown =
        QFontMetricsF(font).elidedText(line.text, Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace

TranslationPreview::TranslationPreview(QWidget* parent)
    : QWidget(parent) {}

void TranslationPreview::setImage(const QImage& image) {
    image_ = image;
    update();
}

void TranslationPreview::setLines(const QList<OCRTranslatedLine>& lines) {
    lines_ = lines;
    update();
}

void TranslationPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.88f));
    if (image_.isNull() || image_.width() <= 0 || image_.height() <= 0)
        return;
    const QSizeF bounds = size();
    const double scale = previewScale(bounds, image_.size());
    const YUpRect imageRect = previewImageRect(bounds, image_.size());
    const QRectF target = toYDown(imageRect, height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
    if (lines_.isEmpty())
        return;
    painter.save();
    // Keeps boxes that reach past the image, if only by their margin, off the backdrop.
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const OCRTranslatedLine& line : lines_) {
        const YUpRect box = previewLineBox(imageRect, scale, line.rect);
        if (isDrawablePreviewBox(box))
            drawLine(painter, line, box, height());
    }
    painter.restore();
}
