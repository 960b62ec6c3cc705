// One mark on the edited image: a plain value whose geometry is in display pixels (origin at
// the bottom left, y up). Copies share their data until one of them changes (Qt's implicit
// sharing), so undo snapshots of long annotation lists stay cheap.
#pragma once

#include "annotation/YUpGeometry.h"
#include "annotation/YUpTransform.h"
#include "app/StoredEnum.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSharedData>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>

class Annotation {
public:
    enum class Kind {
        rectangle,
        ellipse,
        line,
        arrow,
        freehand,
        text,
        emoji,
        highlight,
        spotlight,
        mosaic,
        step,
        watermark
    };
    enum class RegionShape { rectangle, ellipse, lasso, brush };
    enum class MosaicStyle { pixelate, blur };
    enum class TextOrientation { horizontal, vertical };
    enum class WatermarkStyle { diagonal, horizontal, grid };

    // A new annotation with a fresh identifier and every other field at its default.
    Annotation(Kind kind, YUpPoint start, YUpPoint end);

    [[nodiscard]] QUuid id() const { return d->id; }
    [[nodiscard]] Kind kind() const { return d->kind; }
    [[nodiscard]] YUpPoint start() const { return d->start; }
    [[nodiscard]] YUpPoint end() const { return d->end; }
    [[nodiscard]] const QList<YUpPoint>& points() const { return d->points; }
    [[nodiscard]] const QString& text() const { return d->text; }
    [[nodiscard]] QColor color() const { return d->color; }
    [[nodiscard]] double lineWidth() const { return d->lineWidth; }
    [[nodiscard]] double opacity() const { return d->opacity; }
    [[nodiscard]] double cornerRadius() const { return d->cornerRadius; }
    [[nodiscard]] double fontSize() const { return d->fontSize; }
    [[nodiscard]] TextOrientation textOrientation() const { return d->textOrientation; }
    [[nodiscard]] double textMaxWidth() const { return d->textMaxWidth; }
    [[nodiscard]] double textBackgroundOpacity() const { return d->textBackgroundOpacity; }
    [[nodiscard]] std::optional<QColor> textBackgroundColor() const {
        return d->textBackgroundColor;
    }
    [[nodiscard]] std::optional<YUpRect> textBackgroundRect() const {
        return d->textBackgroundRect;
    }
    [[nodiscard]] RegionShape regionShape() const { return d->regionShape; }
    [[nodiscard]] double fillOpacity() const { return d->fillOpacity; }
    [[nodiscard]] double dimOpacity() const { return d->dimOpacity; }
    [[nodiscard]] double feather() const { return d->feather; }
    [[nodiscard]] MosaicStyle mosaicStyle() const { return d->mosaicStyle; }
    [[nodiscard]] double mosaicIntensity() const { return d->mosaicIntensity; }
    [[nodiscard]] double mosaicBrushWidth() const { return d->mosaicBrushWidth; }
    [[nodiscard]] qint64 number() const { return d->number; }
    [[nodiscard]] double badgeSize() const { return d->badgeSize; }
    [[nodiscard]] double angle() const { return d->angle; }
    // A null image means a text watermark.
    [[nodiscard]] const QImage& watermarkImage() const { return d->watermarkImage; }
    [[nodiscard]] bool watermarkTiled() const { return d->watermarkTiled; }
    [[nodiscard]] WatermarkStyle watermarkStyle() const { return d->watermarkStyle; }

    // Positions, lengths, opacities and angles come from pointer input, sliders and
    // hand-edited settings: a NaN or infinite value is ignored and the field keeps its value
    // (a list of points or a rectangle with one such coordinate is refused whole). Lengths
    // are also held to ±maximumDisplayLength, so no derived size becomes infinite.
    void setKind(Kind kind) { d->kind = kind; }
    void setStart(YUpPoint start) { assignFinite(d->start, start); }
    void setEnd(YUpPoint end) { assignFinite(d->end, end); }
    void setPoints(const QList<YUpPoint>& points);
    void setText(const QString& text) { d->text = text; }
    void setColor(const QColor& color) { d->color = color; }
    void setLineWidth(double value) { assignLength(d->lineWidth, value); }
    void setOpacity(double value) { assignFinite(d->opacity, value); }
    void setCornerRadius(double value) { assignLength(d->cornerRadius, value); }
    void setFontSize(double value) { assignLength(d->fontSize, value); }
    void setTextOrientation(TextOrientation value) { d->textOrientation = value; }
    void setTextMaxWidth(double value) { assignLength(d->textMaxWidth, value); }
    void setTextBackgroundOpacity(double value) { assignFinite(d->textBackgroundOpacity, value); }
    void setTextBackgroundColor(std::optional<QColor> color) { d->textBackgroundColor = color; }
    void setTextBackgroundRect(std::optional<YUpRect> rect);
    void setRegionShape(RegionShape value) { d->regionShape = value; }
    void setFillOpacity(double value) { assignFinite(d->fillOpacity, value); }
    void setDimOpacity(double value) { assignFinite(d->dimOpacity, value); }
    void setFeather(double value) { assignLength(d->feather, value); }
    void setMosaicStyle(MosaicStyle value) { d->mosaicStyle = value; }
    void setMosaicIntensity(double value) { assignLength(d->mosaicIntensity, value); }
    void setMosaicBrushWidth(double value) { assignLength(d->mosaicBrushWidth, value); }
    void setNumber(qint64 value) { d->number = value; }
    void setBadgeSize(double value) { assignLength(d->badgeSize, value); }
    void setAngle(double value) { assignFinite(d->angle, value); }
    void setWatermarkImage(const QImage& image) { d->watermarkImage = image; }
    void setWatermarkTiled(bool tiled) { d->watermarkTiled = tiled; }
    void setWatermarkStyle(WatermarkStyle value) { d->watermarkStyle = value; }

    // Moves every position of the mark through `transform`: `start`, `end`, every point of
    // `points` and the explicit text background rectangle. Sizes and `angle` stay; a position
    // that would leave the finite numbers keeps its value, as with the setters.
    void transformGeometry(const YUpTransform& transform);

    // The bounding box in display pixels, per kind.
    [[nodiscard]] YUpRect bounds() const;
    // The layout rectangle of a text at its own font size, hanging down from `start`.
    [[nodiscard]] YUpRect textBounds() const;
    // The smallest rectangle holding `points`; the zero rectangle when there are none.
    [[nodiscard]] YUpRect pointsBounds() const;
    // The size of one watermark, not tiled and not turned.
    [[nodiscard]] QSizeF watermarkSize() const;
    // A step's text on one line: line breaks become spaces, outer blanks are trimmed.
    [[nodiscard]] QString stepLabel() const;
    // Where a step's label plate sits, kept inside `imageWidth` when it can be; the zero
    // rectangle for other kinds or an empty label.
    [[nodiscard]] YUpRect stepLabelRect(std::optional<double> imageWidth = {}) const;

private:
    struct Data : QSharedData {
        QUuid id = QUuid::createUuid();
        Kind kind = Kind::rectangle;
        YUpPoint start;
        YUpPoint end;
        QList<YUpPoint> points;
        QString text;
        QColor color = QColor::fromRgbF(1, 0, 0, 1);
        double lineWidth = 3;
        double opacity = 1;
        double cornerRadius = 0;
        double fontSize = 24;
        TextOrientation textOrientation = TextOrientation::horizontal;
        double textMaxWidth = 320;
        double textBackgroundOpacity = 0;
        std::optional<QColor> textBackgroundColor;
        std::optional<YUpRect> textBackgroundRect;
        RegionShape regionShape = RegionShape::rectangle;
        double fillOpacity = 0;
        double dimOpacity = 0.55;
        double feather = 20;
        MosaicStyle mosaicStyle = MosaicStyle::pixelate;
        double mosaicIntensity = 14;
        double mosaicBrushWidth = 24;
        qint64 number = 1;
        double badgeSize = 32;
        double angle = -30;
        QImage watermarkImage;
        bool watermarkTiled = true;
        WatermarkStyle watermarkStyle = WatermarkStyle::diagonal;
    };

    static void assignFinite(double& field, double value);
    static void assignFinite(YUpPoint& field, YUpPoint value);
    static void assignLength(double& field, double value);

    QSharedDataPointer<Data> d;
};

template <> struct StoredEnumTable<Annotation::RegionShape> {
    static constexpr std::array entries{
        std::pair{Annotation::RegionShape::rectangle, "rectangle"},
        std::pair{Annotation::RegionShape::ellipse, "ellipse"},
        std::pair{Annotation::RegionShape::lasso, "lasso"},
        std::pair{Annotation::RegionShape::brush, "brush"},
    };
};

template <> struct StoredEnumTable<Annotation::MosaicStyle> {
    static constexpr std::array entries{
        std::pair{Annotation::MosaicStyle::pixelate, "pixelate"},
        std::pair{Annotation::MosaicStyle::blur, "blur"},
    };
};

template <> struct StoredEnumTable<Annotation::TextOrientation> {
    static constexpr std::array entries{
        std::pair{Annotation::TextOrientation::horizontal, "horizontal"},
        std::pair{Annotation::TextOrientation::vertical, "vertical"},
    };
};

template <> struct StoredEnumTable<Annotation::WatermarkStyle> {
    static constexpr std::array entries{
        std::pair{Annotation::WatermarkStyle::diagonal, "diagonal"},
        std::pair{Annotation::WatermarkStyle::horizontal, "horizontal"},
        std::pair{Annotation::WatermarkStyle::grid, "grid"},
    };
};
