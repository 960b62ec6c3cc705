// The per-kind styles and the global settings of the canvas's tools, and how they are kept in
// the user defaults under "editorTool." keys.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/EditorCanvasTool.h"
#include "app/StoredEnum.h"

#include <QColor>
#include <QString>

#include <map>
#include <optional>

class UserDefaults;

// The style of one kind of mark; new marks of that kind take it.
struct CanvasToolStyle {
    QColor color = QColor::fromRgbF(1, 0, 0, 1);
    double lineWidth = 3;
    double opacity = 1;
    double cornerRadius = 0;
    double fontSize = 24;
    double fillOpacity = 0;
    double badgeSize = 32;
    Annotation::RegionShape regionShape = Annotation::RegionShape::rectangle;

    friend bool operator==(const CanvasToolStyle&, const CanvasToolStyle&) = default;
};

// The kinds of mark that keep a style of their own: every kind but the watermark, by the same
// names.
enum class CanvasStyleKey {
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
    step
};

template <> struct StoredEnumTable<CanvasStyleKey> {
    static constexpr std::array entries{
        std::pair{CanvasStyleKey::rectangle, "rectangle"},
        std::pair{CanvasStyleKey::ellipse, "ellipse"},
        std::pair{CanvasStyleKey::line, "line"},
        std::pair{CanvasStyleKey::arrow, "arrow"},
        std::pair{CanvasStyleKey::freehand, "freehand"},
        std::pair{CanvasStyleKey::text, "text"},
        std::pair{CanvasStyleKey::emoji, "emoji"},
        std::pair{CanvasStyleKey::highlight, "highlight"},
        std::pair{CanvasStyleKey::spotlight, "spotlight"},
        std::pair{CanvasStyleKey::mosaic, "mosaic"},
        std::pair{CanvasStyleKey::step, "step"},
    };
};

// The style a tool draws with; none for select, watermark and crop.
[[nodiscard]] std::optional<CanvasStyleKey> styleKeyFor(EditorCanvasTool tool);
// The style of a kind of mark; none for a watermark.
[[nodiscard]] std::optional<CanvasStyleKey> styleKeyFor(Annotation::Kind kind);

// The settings every tool shares, with their built-in defaults.
struct CanvasToolSettings {
    QString emoji = QStringLiteral("\U0001F600");
    double emojiSize = 48;
    Annotation::TextOrientation textOrientation = Annotation::TextOrientation::horizontal;
    double dimOpacity = 0.55;
    Annotation::MosaicStyle mosaicStyle = Annotation::MosaicStyle::pixelate;
    double mosaicIntensity = 14;
    double mosaicBrushWidth = 24;
    QString watermarkText = QStringLiteral("Confidential");
    double watermarkOpacity = 0.12;
    double watermarkAngle = -30;
    double watermarkSize = 40;
    QColor watermarkColor = QColor::fromRgbF(1, 1, 1, 1);
    bool watermarkTiled = true;
    Annotation::WatermarkStyle watermarkStyle = Annotation::WatermarkStyle::diagonal;

    friend bool operator==(const CanvasToolSettings&, const CanvasToolSettings&) = default;
};

struct CanvasStoredTools {
    std::map<CanvasStyleKey, CanvasToolStyle> styles; // an entry for every key
    CanvasToolSettings settings;
};

// Everything the stored keys say, over the defaults. A value is taken only in its own form
// (a finite number, a string naming a case, four finite numbers for a colour) and numbers are
// held to their ranges; anything else leaves the default. Reads only.
[[nodiscard]] CanvasStoredTools loadCanvasTools(const UserDefaults& defaults);

// Writes one style to its eight "editorTool.style.<key>.<field>" keys, unclamped.
void storeToolStyle(UserDefaults& defaults, CanvasStyleKey key, const CanvasToolStyle& style);
// Writes the fourteen global settings.
void storeToolSettings(UserDefaults& defaults, const CanvasToolSettings& settings);
