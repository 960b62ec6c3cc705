/*
 * Reads the tools' styles and settings from the user defaults and writes them back. Loading starts
 * from the built-in values, lays the keys directly under "editorTool." over them to form a base
 * style, then lays each style's own keys over a copy of that base. The read functions change a
 * field only when the stored value has the right type, so a missing or bad entry lets the layer
 * below show through. Storing uses the same key names, but a style goes to its own keys and not to
 * the base.
 */
#include "annotation/CanvasToolStyle.h"

#include "app/UserDefaults.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// As an upper limit in readNumber this changes nothing, since the smaller of a finite number and
// infinity is the number itself.
constexpr double unbounded = std::numeric_limits<double>::infinity();

const QString basePrefix = QStringLiteral("editorTool.");

// The arrow style gives "editorTool.style.arrow.", to which a field name is then added. The raw
// names are thus part of the stored format: renaming one leaves what was saved under the old name
// unread.
QString styleKeyPrefix(CanvasStyleKey key) {
    return QStringLiteral("editorTool.style.%1.").arg(toRaw(key));
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return std::isfinite(value.toDouble());
    default:
        return false;
    }
}

// A hand-edited file may hold anything: only a finite number replaces the value, held to its
// range (low bound first, then high).
void readNumber(const UserDefaults& defaults, const QString& key, double& field, double low,
                double high) {
    const std::optional<QVariant> stored = defaults.object(key);
    // With a range of 1 to 12, a stored 40 becomes 12 and a stored 0 becomes 1, while a missing
    // key leaves the field as it was.
    if (stored && isNumber(*stored))
        field = std::min(std::max(stored->toDouble(), low), high);
}

void readColor(const UserDefaults& defaults, const QString& key, QColor& field) {
    const std::optional<QVariant> stored = defaults.object(key);
    if (!stored || stored->typeId() != QMetaType::QVariantList)
        return;
    const QVariantList components = stored->toList();
    // Either all four components are usable or the colour stays whole as it was. The size is
    // tested first because the indexing below relies on it.
    if (components.size() != 4 || !std::ranges::all_of(components, isNumber))
        return;
    // Components outside 0…1 would make an invalid colour that draws as black.
    const auto component = [&](int i) {
        return static_cast<float>(std::clamp(components[i].toDouble(), 0.0, 1.0));
    };
    // Red, green, blue, alpha: the order in which colorComponents writes them.
    field = QColor::fromRgbF(component(0), component(1), component(2), component(3));
}

template <typename E> void readCase(const UserDefaults& defaults, const QString& key, E& field) {
    const std::optional<QVariant> stored = defaults.object(key);
    if (!stored || stored->typeId() != QMetaType::QString)
        return;
    // A name that matches no case gives none, and the field keeps what it held.
    if (const std::optional<E> value = fromRaw<E>(stored->toString()))
        field = *value;
}

// An empty string counts as no value, so the emoji and the watermark text fall back to their
// defaults. A string of spaces is not empty and is taken.
void readNonEmptyString(const UserDefaults& defaults, const QString& key, QString& field) {
    const std::optional<QVariant> stored = defaults.object(key);
    if (stored && stored->typeId() == QMetaType::QString && !stored->toString().isEmpty())
        field = stored->toString();
}

// Each field is read on its own, so one bad entry does not cost the others. The field names must
// stay the same as those in storeToolStyle, or a saved value would not be found again.
void readStyle(const UserDefaults& defaults, const QString& prefix, CanvasToolStyle& style) {
    readColor(defaults, prefix + QLatin1StringView("color"), style.color);
    readNumber(defaults, prefix + QLatin1StringView("lineWidth"), style.lineWidth, 1, 12);
    readNumber(defaults, prefix + QLatin1StringView("opacity"), style.opacity, 0, 1);
    readNumber(defaults, prefix + QLatin1StringView("cornerRadius"), style.cornerRadius, 0,
               unbounded);
    readNumber(defaults, prefix + QLatin1StringView("fontSize"), style.fontSize, 10, 72);
    readNumber(defaults, prefix + QLatin1StringView("fillOpacity"), style.fillOpacity, 0, 1);
    readNumber(defaults, prefix + QLatin1StringView("badgeSize"), style.badgeSize, 16, 64);
    readCase(defaults, prefix + QLatin1StringView("regionShape"), style.regionShape);
}

// A colour always converts to sRGB here: Qt keeps every QColor in a form that does.
QVariantList colorComponents(const QColor& color) {
    // The components are floats, one of the types isNumber accepts.
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

} // namespace

std::optional<CanvasStyleKey> styleKeyFor(EditorCanvasTool tool) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a tool that was added without a decision here.
    switch (tool) {
    case EditorCanvasTool::rectangle:
        return CanvasStyleKey::rectangle;
    case EditorCanvasTool::ellipse:
        return CanvasStyleKey::ellipse;
    case EditorCanvasTool::line:
        return CanvasStyleKey::line;
    case EditorCanvasTool::arrow:
        return CanvasStyleKey::arrow;
    case EditorCanvasTool::freehand:
        return CanvasStyleKey::freehand;
    case EditorCanvasTool::text:
        return CanvasStyleKey::text;
    case EditorCanvasTool::highlight:
        return CanvasStyleKey::highlight;
    case EditorCanvasTool::spotlight:
        return CanvasStyleKey::spotlight;
    case EditorCanvasTool::mosaic:
        return CanvasStyleKey::mosaic;
    case EditorCanvasTool::step:
        return CanvasStyleKey::step;
    case EditorCanvasTool::emoji:
        return CanvasStyleKey::emoji;
    case EditorCanvasTool::select:
    case EditorCanvasTool::watermark:
    case EditorCanvasTool::crop:
        break;
    }
    return std::nullopt;
}

std::optional<CanvasStyleKey> styleKeyFor(Annotation::Kind kind) {
    // The watermark has to be turned away before the cast, which checks nothing and would make a
    // key that has no style. A kind inserted among the others needs its key at the same place in
    // CanvasStyleKey.
    if (kind == Annotation::Kind::watermark)
        return std::nullopt;
    // The style keys are the first eleven kinds, in the same order.
    return static_cast<CanvasStyleKey>(static_cast<int>(kind));
}

CanvasStoredTools loadCanvasTools(const UserDefaults& defaults) {
    CanvasStoredTools tools;
    CanvasToolStyle base;
    readStyle(defaults, basePrefix, base);
    for (const CanvasStyleKey key : allCases<CanvasStyleKey>()) {
        // If "editorTool.lineWidth" holds 5 and the arrow has no width of its own, the arrow gets
        // 5. With "editorTool.style.arrow.lineWidth" at 8 the arrow gets 8, and the styles without
        // their own width still get 5.
        CanvasToolStyle style = base;
        readStyle(defaults, styleKeyPrefix(key), style);
        tools.styles[key] = style;
    }
    CanvasToolSettings& s = tools.settings;
    readNonEmptyString(defaults, basePrefix + QLatin1StringView("emoji"), s.emoji);
    readNumber(defaults, basePrefix + QLatin1StringView("emojiSize"), s.emojiSize, 16, 128);
    readCase(defaults, basePrefix + QLatin1StringView("textOrientation"), s.textOrientation);
    readNumber(defaults, basePrefix + QLatin1StringView("dimOpacity"), s.dimOpacity, 0, 1);
    readCase(defaults, basePrefix + QLatin1StringView("mosaicStyle"), s.mosaicStyle);
    readNumber(defaults, basePrefix + QLatin1StringView("mosaicIntensity"), s.mosaicIntensity, 2,
               40);
    readNumber(defaults, basePrefix + QLatin1StringView("mosaicBrushWidth"), s.mosaicBrushWidth, 4,
               160);
    readNonEmptyString(defaults, basePrefix + QLatin1StringView("watermarkText"), s.watermarkText);
    readNumber(defaults, basePrefix + QLatin1StringView("watermarkOpacity"), s.watermarkOpacity,
               0.01, 1);
    readNumber(defaults, basePrefix + QLatin1StringView("watermarkAngle"), s.watermarkAngle, -180,
               180);
    readNumber(defaults, basePrefix + QLatin1StringView("watermarkSize"), s.watermarkSize, 8, 200);
    readColor(defaults, basePrefix + QLatin1StringView("watermarkColor"), s.watermarkColor);
    const std::optional<QVariant> tiled =
        defaults.object(basePrefix + QLatin1StringView("watermarkTiled"));
    // Only a real bool is taken: the number 1 or the string "true" leaves the default.
    if (tiled && tiled->typeId() == QMetaType::Bool)
        s.watermarkTiled = tiled->toBool();
    readCase(defaults, basePrefix + QLatin1StringView("watermarkStyle"), s.watermarkStyle);
    return tools;
}

// A slider's steps are one write of the settings file once the drag stops, off the interface
// thread, not one (of every field) for each step.
void storeToolStyle(UserDefaults& defaults, CanvasStyleKey key, const CanvasToolStyle& style) {
    const QString prefix = styleKeyPrefix(key);
    const auto at = [&prefix](const char* field) { return prefix + QLatin1StringView(field); };
    // Ranges are applied on reading, not here: a line width of 20 stored now is loaded as 12.
    defaults.setValuesSoon({
        {at("color"), colorComponents(style.color)},
        {at("lineWidth"), style.lineWidth},
        {at("opacity"), style.opacity},
        {at("cornerRadius"), style.cornerRadius},
        {at("fontSize"), style.fontSize},
        {at("fillOpacity"), style.fillOpacity},
        {at("badgeSize"), style.badgeSize},
        {at("regionShape"), toRaw(style.regionShape)},
    });
}

void storeToolSettings(UserDefaults& defaults, const CanvasToolSettings& s) {
    // These keys share their prefix with the base style, so a new setting must not take the name
    // of a style field such as opacity or fontSize.
    const auto at = [](const char* field) { return basePrefix + QLatin1StringView(field); };
    defaults.setValuesSoon({
        {at("emoji"), s.emoji},
        {at("emojiSize"), s.emojiSize},
        {at("textOrientation"), toRaw(s.textOrientation)},
        {at("dimOpacity"), s.dimOpacity},
        {at("mosaicStyle"), toRaw(s.mosaicStyle)},
        {at("mosaicIntensity"), s.mosaicIntensity},
        {at("mosaicBrushWidth"), s.mosaicBrushWidth},
        {at("watermarkText"), s.watermarkText},
        {at("watermarkOpacity"), s.watermarkOpacity},
        {at("watermarkAngle"), s.watermarkAngle},
        {at("watermarkSize"), s.watermarkSize},
        {at("watermarkColor"), colorComponents(s.watermarkColor)},
        {at("watermarkTiled"), s.watermarkTiled},
        {at("watermarkStyle"), toRaw(s.watermarkStyle)},
    });
}
