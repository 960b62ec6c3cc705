/*
 * Draws a QR image on a white rounded tile and places a caption below it. The tile holds the image
 * and scales it at each paint, while the item only arranges the tile and the label, both its child
 * widgets.
 */
#include "settings/SponsorQrItem.h"

#include "settings/SettingsForm.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr qreal cornerRadius = 10;

} // namespace

SponsorQrCode::SponsorQrCode(QImage image, QWidget* parent)
    : QWidget(parent)
    , image_(std::move(image)) {
    // 148 for the code plus 8 on each side gives 164; the fixed size keeps a layout from squeezing
    // the code.
    setFixedSize(outerSize, outerSize);
}

void SponsorQrCode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // White in dark themes too, since scanners expect dark modules on a light ground with a clear
    // border.
    painter.fillPath(outline, Qt::white);
    painter.setClipPath(outline);
    // Scaled without smoothing, so the modules of the code keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(margin, margin, codeSize, codeSize), image_);
    // The clip ends before the outline is drawn, so that it cannot cut into the stroke at the
    // edge.
    painter.setClipping(false);
    QColor faint = palette().color(QPalette::WindowText);
    faint.setAlphaF(0.18);
    painter.setPen(QPen(faint, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}

SponsorQrItem::SponsorQrItem(const QImage& image, const QString& caption, QWidget* parent)
    : QWidget(parent)
    , code_(new SponsorQrCode(image, this))
    , caption_(SettingsForm::caption(caption, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(code_, 0, Qt::AlignHCenter);
    caption_->setAlignment(Qt::AlignHCenter);
    caption_->setForegroundRole(QPalette::WindowText);
    column->addWidget(caption_, 0, Qt::AlignHCenter);
}
