/*
 * Builds new marks by filling in an Annotation from the tool's style and the shared settings, and
 * returns them by value. Drawn marks get every general property first and then the exceptions of
 * their kind. Watermarks take their look from the shared settings alone and can be refused, so the
 * caller has to check for an empty result.
 */
#include "annotation/CanvasMarkFactory.h"

#include "annotation/CanvasToolKinds.h"

Annotation styledAnnotation(Annotation::Kind kind, YUpPoint start, YUpPoint end,
                            const CanvasToolStyle& style, const CanvasToolSettings& settings,
                            double textMaxWidth) {
    Annotation mark(kind, start, end);
    mark.setColor(style.color);
    mark.setLineWidth(style.lineWidth);
    mark.setOpacity(style.opacity);
    mark.setCornerRadius(style.cornerRadius);
    mark.setFontSize(style.fontSize);
    mark.setRegionShape(style.regionShape);
    mark.setFillOpacity(style.fillOpacity);
    mark.setBadgeSize(style.badgeSize);
    mark.setTextOrientation(settings.textOrientation);
    mark.setTextMaxWidth(textMaxWidth);
    mark.setDimOpacity(settings.dimOpacity);
    mark.setMosaicStyle(settings.mosaicStyle);
    mark.setMosaicIntensity(settings.mosaicIntensity);
    mark.setMosaicBrushWidth(settings.mosaicBrushWidth);
    // This has to follow the general setters, because each case overwrites values they have just
    // set.
    switch (kind) {
    case Annotation::Kind::highlight:
        mark.setColor(QColor::fromRgbF(1, 0.85f, 0, 1));
        mark.setFillOpacity(0.35);
        // A highlight has no freehand outline, so a lasso or brush left over in the style falls
        // back to a rectangle; other shapes are kept.
        if (isFreeRegion(style.regionShape))
            mark.setRegionShape(Annotation::RegionShape::rectangle);
        break;
    case Annotation::Kind::spotlight:
        mark.setColor(QColor::fromRgbF(0, 0, 0, 1));
        if (isFreeRegion(style.regionShape))
            mark.setRegionShape(Annotation::RegionShape::rectangle);
        break;
    case Annotation::Kind::emoji:
        mark.setFontSize(settings.emojiSize);
        break;
    default:
        break;
    }
    return mark;
}

std::optional<Annotation> makeWatermark(const CanvasToolSettings& settings,
                                        CanvasWatermarkMode mode, const QImage& image,
                                        std::optional<YUpPoint> point, QSizeF displaySize) {
    Annotation watermark(Annotation::Kind::watermark, {0, 0},
                         {displaySize.width(), displaySize.height()});
    // A tiled mark spans the whole display and ignores the point. A single one has both ends at
    // its centre, the point hit testing turns it about: on 800 by 600 without a point that is
    // (400, 300).
    if (!settings.watermarkTiled) {
        const YUpPoint place =
            point.value_or(YUpPoint{displaySize.width() * 0.5, displaySize.height() * 0.5});
        watermark.setStart(place);
        watermark.setEnd(place);
    }
    if (mode == CanvasWatermarkMode::image) {
        if (image.isNull())
            return std::nullopt;
        watermark.setWatermarkImage(image);
    } else {
        // Text of spaces alone counts as blank, and the mark carries the trimmed text.
        const QString text = settings.watermarkText.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        watermark.setText(text);
    }
    watermark.setColor(settings.watermarkColor);
    watermark.setFontSize(settings.watermarkSize);
    // The chosen strength goes into the fill opacity, and the mark's general opacity stays full so
    // that the two do not add up.
    watermark.setFillOpacity(settings.watermarkOpacity);
    watermark.setOpacity(1);
    watermark.setAngle(settings.watermarkAngle);
    watermark.setWatermarkTiled(settings.watermarkTiled);
    watermark.setWatermarkStyle(settings.watermarkStyle);
    return watermark;
}
