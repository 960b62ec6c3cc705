/*
 * Paints a soft drop shadow behind another widget from a small blurred tile. An event filter on
 * the target calls follow(), which copies its geometry, visibility and stacking; painting then
 * stretches the cached tile over the result. The blur therefore runs once per pixel ratio, not per
 * size or repaint.
 */
#include "editor/toolbar/ToolbarShadow.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qreal cornerRadius = 12;
constexpr qreal blurSigma = 5; // a blur radius of 10 points
constexpr int verticalOffset = 2;
constexpr int shadowAlpha = 56; // 0.22
// Corner part of the tile: the reach, the corner's round and a little more.
constexpr int border = ToolbarShadow::reach + 14;
// With a reach of 16 the border is 30 and the tile 61 wide: two corner parts and one middle unit
// to stretch.
constexpr int tileSide = 2 * border + 1;

// One pass of a Gaussian along rows (or columns) of the alpha values.
void blurPass(std::vector<float>& alpha, int side, qreal sigma, bool alongRows) {
    // Three sigmas each way: sigma 5 gives radius 15 and 31 weights. That stays inside the 16
    // units of reach, so the shadow fades out before the tile's edge.
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[i + radius] = static_cast<float>(std::exp(-(i * i) / (2 * sigma * sigma)));
    for (float& weight : kernel)
        weight /= sum;

    std::vector<float> out(alpha.size(), 0.0f);
    for (int line = 0; line < side; ++line) {
        for (int at = 0; at < side; ++at) {
            float value = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int from = at + k;
                if (from < 0 || from >= side)
                    continue;
                const int index = alongRows ? line * side + from : from * side + line;
                value += alpha[index] * kernel[k + radius];
            }
            out[alongRows ? line * side + at : at * side + line] = value;
        }
    }
    alpha.swap(out);
}

} // namespace

ToolbarShadow::ToolbarShadow(QWidget* target)
    : QWidget(target->parentWidget())
    , target_(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    follow();
}

QPixmap ToolbarShadow::tile(qreal devicePixelRatio) {
    static QHash<int, QPixmap> tiles;
    // Tiles are keyed by whole percent and the ratio is rebuilt from the key, so 1.25 becomes 125
    // and nearly equal ratios share one tile.
    const int ratioPercent = static_cast<int>(std::lround(devicePixelRatio * 100));
    if (const auto found = tiles.constFind(ratioPercent); found != tiles.constEnd())
        return *found;

    const qreal ratio = ratioPercent / 100.0;
    const int side = static_cast<int>(std::ceil(tileSide * ratio));
    QImage shape(side, side, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, shadowAlpha));
        const QRectF body(reach, reach, tileSide - 2 * reach, tileSide - 2 * reach);
        painter.drawRoundedRect(body, cornerRadius, cornerRadius);
    }
    std::vector<float> alpha(static_cast<size_t>(side) * side);
    // Rows are read through scan lines because QImage pads them to four bytes: a 61-pixel row
    // occupies 64, while the vector has no gaps.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            alpha[static_cast<size_t>(y) * side + x] = shape.constScanLine(y)[x];
    // A Gaussian separates into rows and columns, so two passes do the work of a full square
    // kernel. Sigma is scaled because the tile is in device pixels here.
    blurPass(alpha, side, blurSigma * ratio, true);
    blurPass(alpha, side, blurSigma * ratio, false);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] =
                qRgba(0, 0, 0, qBound(0, qRound(alpha[static_cast<size_t>(y) * side + x]), 255));
    }
    image.setDevicePixelRatio(ratio);
    const QPixmap pixmap = QPixmap::fromImage(image);
    tiles.insert(ratioPercent, pixmap);
    return pixmap;
}

bool ToolbarShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolbarShadow::follow() {
    // Stacking needs siblings, so nothing happens once the target is gone or has moved to another
    // parent.
    if (!target_ || target_->parentWidget() != parentWidget())
        return;
    // A 100 by 44 target at (40, 40) gives a 132 by 76 shadow at (24, 26), two units lower than
    // centred.
    setGeometry(target_->geometry().adjusted(-reach, -reach + verticalOffset, reach,
                                             reach + verticalOffset));
    setVisible(target_->isVisibleTo(parentWidget()));
    stackUnder(target_);
}

void ToolbarShadow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap pixmap = tile(painter.device()->devicePixelRatioF());
    // A toolbar with every item hidden is smaller than two corners: they shrink to fit.
    const int horizontal = std::min(border, width() / 2);
    // A 44-high toolbar has a 76-high shadow, whose half, 38, is capped at 30. At 20 high the
    // shadow is 52, so the corners shrink to 26 and do not overlap.
    const int vertical = std::min(border, height() / 2);
    qDrawBorderPixmap(&painter, rect(), QMargins(horizontal, vertical, horizontal, vertical),
                      pixmap, pixmap.rect(), QMargins(border, border, border, border));
}
