/*
 * Turns vector glyphs into pixmaps. The cache normalises colour and ratio into a key and, on a
 * miss, has the glyph rendered to an image, which in turn uses the same drawing routine that can
 * paint straight onto a painter.
 */
#include "editor/toolbar/ToolbarIcons.h"

#include "editor/toolbar/IconDrawing.h"

#include <QPainter>

#include <cmath>

namespace {

// Colours come from palettes, so a handful of them per glyph is the norm; past this many
// something keeps inventing colours and the cache starts over rather than grow.
constexpr qsizetype cacheLimit = 512;

// Folds both enums into one number for the cache key. The offset keeps equal raw values apart:
// ActionIcon::pin is 8 and becomes 108.
int glyphNumber(ToolbarIcon icon) {
    constexpr int actionBase = 100;
    if (const auto* tool = std::get_if<EditorCanvasTool>(&icon))
        return toRaw(*tool);
    return actionBase + static_cast<int>(std::get<ActionIcon>(icon));
}

} // namespace

void drawToolbarIcon(QPainter& painter, ToolbarIcon icon, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const IconDrawing::IconPen pen(painter, color);
    if (const auto* tool = std::get_if<EditorCanvasTool>(&icon))
        IconDrawing::drawToolGlyph(pen, *tool);
    else
        IconDrawing::drawActionGlyph(pen, std::get<ActionIcon>(icon));
    painter.restore();
}

QImage renderToolbarIcon(ToolbarIcon icon, const QColor& color, qreal devicePixelRatio) {
    // Zero, negative, infinite or NaN ratios fall back to 1, so the image size stays valid.
    const qreal ratio =
        devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    // Rounds up so the glyph is not cut off: at 1.25, 27.5 becomes 28 pixels.
    const int side = static_cast<int>(std::ceil(toolbarIconSize * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Must precede the painter, which then works in 22-unit coordinates.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    drawToolbarIcon(painter, icon, color);
    return image;
}

ToolbarIconCache& ToolbarIconCache::shared() {
    static ToolbarIconCache cache;
    return cache;
}

QPixmap ToolbarIconCache::pixmap(ToolbarIcon icon, const QColor& color, qreal devicePixelRatio) {
    const QColor opaque = QColor::fromRgb(color.rgb());
    const Key key{glyphNumber(icon), opaque.rgb(),
                  static_cast<int>(std::lround(devicePixelRatio * 100))};
    if (const auto found = pixmaps_.constFind(key); found != pixmaps_.constEnd())
        return *found;
    if (pixmaps_.size() >= cacheLimit)
        pixmaps_.clear();
    // Renders at the key's rounded ratio, so 1.333 is drawn at 1.33 whichever caller comes first.
    const QPixmap rendered =
        QPixmap::fromImage(renderToolbarIcon(icon, opaque, key.ratioPercent / 100.0));
    pixmaps_.insert(key, rendered);
    return rendered;
}
