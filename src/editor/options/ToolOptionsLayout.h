// Which controls the options panel lines up for a tool or a selected mark, and where the panel
// stands beside its toolbar. Pure functions, no widgets.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/EditorCanvasTool.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

enum class OptionsKind {
    rectangle,
    ellipse,
    line,
    arrow,
    freehand,
    text,
    highlight,
    spotlight,
    mosaic,
    step,
    watermark,
    crop
};

// The groups of controls, each built by one section of the panel.
enum class OptionsSection {
    lineSize,
    fontSize,
    badgeSize,
    color,
    strokeOrFill,
    corners,
    opacity,
    textOrientation,
    regionShapeTwo,
    regionShapeFour,
    mosaicStyle,
    mosaicIntensity,
    brushWidth,
    privacyCheck,
    watermarkOpacity,
    watermarkAngle,
    watermarkSize,
    watermarkText,
    watermarkTiled,
    watermarkTileStyle,
    watermarkCommands,
    cropCommands,
    more
};

// The header title of a layout (a translated text).
[[nodiscard]] QString optionsTitle(OptionsKind kind);

// The layout of a selected mark; a selected emoji shares the text layout.
[[nodiscard]] OptionsKind optionsKindFor(Annotation::Kind kind);
// The layout of a tool; none for the emoji tool and for select without a selection.
[[nodiscard]] std::optional<OptionsKind> optionsKindFor(EditorCanvasTool tool,
                                                        const std::optional<Annotation>& selected);

// What beyond the layout decides which sections show.
struct OptionsContext {
    bool hasSelection = false;
    // A selected watermark drawn once rather than tiled over the image.
    bool selectedSingleWatermark = false;
    Annotation::RegionShape regionShape = Annotation::RegionShape::rectangle;
    bool watermarkTiled = true;
    bool showsMoreMenu = true;
};

// The sections after the header and separator, in order.
[[nodiscard]] QList<OptionsSection> optionsSections(OptionsKind kind,
                                                    const OptionsContext& context);

// The panel's top-left corner in screen pixels (y down): 6 below the toolbar's (or anchor's)
// reference rectangle with the left edges aligned, above it when there is no room below, and
// kept 8 inside the screen frame, where the right and top margins win over the left and
// bottom ones. Without a screen the unclamped place.
[[nodiscard]] QPoint toolOptionsOrigin(QSize panel, const QRect& reference,
                                       const std::optional<QRect>& screen);
