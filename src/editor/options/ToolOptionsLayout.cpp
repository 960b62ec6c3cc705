/*
 * Turns a tool or a mark into a layout kind, a kind into a title and an ordered list of sections,
 * and a panel size into a place on screen. Tools and marks have separate switches that end in the
 * same kinds, and the select tool hands over to the mark's switch. The results depend on the
 * arguments alone, apart from the translation of the titles, so the panel can ask again at each
 * rebuild or move.
 */
#include "editor/options/ToolOptionsLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int panelGap = 6;
constexpr int screenMargin = 8;

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ToolOptionsPanel)
};

} // namespace

QString optionsTitle(OptionsKind kind) {
    switch (kind) {
    case OptionsKind::rectangle:
        return Texts::tr("矩形");
    case OptionsKind::ellipse:
        return Texts::tr("椭圆");
    case OptionsKind::line:
        return Texts::tr("线条");
    case OptionsKind::arrow:
        return Texts::tr("箭头");
    case OptionsKind::freehand:
        return Texts::tr("画笔");
    case OptionsKind::text:
        return Texts::tr("文字");
    case OptionsKind::highlight:
        return Texts::tr("高亮");
    case OptionsKind::spotlight:
        return Texts::tr("聚光");
    case OptionsKind::mosaic:
        return Texts::tr("马赛克");
    case OptionsKind::step:
        return Texts::tr("序号");
    case OptionsKind::watermark:
        return Texts::tr("水印");
    case OptionsKind::crop:
        return Texts::tr("裁剪");
    }
    return {};
}

// Some kinds of mark fold into one layout: an arrow gets the line's. The return after the switch
// serves a value that matches no case.
OptionsKind optionsKindFor(Annotation::Kind kind) {
    using K = Annotation::Kind;
    switch (kind) {
    case K::rectangle:
        return OptionsKind::rectangle;
    case K::ellipse:
        return OptionsKind::ellipse;
    case K::line:
    case K::arrow:
        return OptionsKind::line;
    case K::freehand:
        return OptionsKind::freehand;
    case K::text:
    case K::emoji:
        return OptionsKind::text;
    case K::highlight:
        return OptionsKind::highlight;
    case K::spotlight:
        return OptionsKind::spotlight;
    case K::mosaic:
        return OptionsKind::mosaic;
    case K::step:
        return OptionsKind::step;
    case K::watermark:
        return OptionsKind::watermark;
    }
    return OptionsKind::rectangle;
}

// The selection counts only with the select tool. With a drawing tool the tool alone decides, even
// if a mark is passed along.
std::optional<OptionsKind> optionsKindFor(EditorCanvasTool tool,
                                          const std::optional<Annotation>& selected) {
    using T = EditorCanvasTool;
    switch (tool) {
    case T::select:
        if (!selected)
            return std::nullopt;
        return optionsKindFor(selected->kind());
    case T::rectangle:
        return OptionsKind::rectangle;
    case T::ellipse:
        return OptionsKind::ellipse;
    case T::line:
    case T::arrow:
        return OptionsKind::line;
    case T::freehand:
        return OptionsKind::freehand;
    case T::text:
        return OptionsKind::text;
    case T::highlight:
        return OptionsKind::highlight;
    case T::spotlight:
        return OptionsKind::spotlight;
    case T::mosaic:
        return OptionsKind::mosaic;
    case T::step:
        return OptionsKind::step;
    case T::watermark:
        return OptionsKind::watermark;
    case T::crop:
        return OptionsKind::crop;
    case T::emoji:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<OptionsSection> optionsSections(OptionsKind kind, const OptionsContext& context) {
    using S = OptionsSection;
    QList<OptionsSection> sections;
    switch (kind) {
    case OptionsKind::rectangle:
        sections = {S::lineSize, S::color, S::strokeOrFill, S::corners, S::opacity};
        break;
    case OptionsKind::ellipse:
    case OptionsKind::freehand:
        sections = {S::lineSize, S::color, S::strokeOrFill, S::opacity};
        break;
    case OptionsKind::line:
    case OptionsKind::arrow:
        sections = {S::lineSize, S::color, S::opacity};
        break;
    case OptionsKind::text:
        sections = {S::fontSize, S::color, S::opacity, S::textOrientation};
        break;
    case OptionsKind::highlight:
        sections = {S::color, S::opacity, S::regionShapeTwo};
        break;
    case OptionsKind::spotlight:
        sections = {S::opacity, S::regionShapeTwo};
        break;
    case OptionsKind::mosaic:
        // The brush width goes between the shape pill and the privacy button. A lasso gives style,
        // intensity, shape, privacy check; a brush gives the same with the width in fourth place.
        sections = {S::mosaicStyle, S::mosaicIntensity, S::regionShapeFour};
        if (context.regionShape == Annotation::RegionShape::brush)
            sections.append(S::brushWidth);
        sections.append(S::privacyCheck);
        break;
    case OptionsKind::step:
        sections = {S::badgeSize, S::color};
        break;
    case OptionsKind::watermark:
        // A single selected watermark is edited through its own values. In the other case, a
        // selected tiled watermark included, the sections work on the shared watermark settings.
        if (context.selectedSingleWatermark) {
            sections = {S::color, S::watermarkOpacity, S::watermarkAngle, S::watermarkSize};
        } else {
            sections = {S::watermarkText, S::watermarkTiled};
            if (context.watermarkTiled)
                sections.append(S::watermarkTileStyle);
            sections.append(S::watermarkCommands);
        }
        break;
    case OptionsKind::crop:
        // Returning here skips the layer menu below, so the crop layout lacks it even with a
        // selection.
        return {S::cropCommands};
    }
    if (context.showsMoreMenu && context.hasSelection)
        sections.append(S::more);
    return sections;
}

QPoint toolOptionsOrigin(QSize panel, const QRect& reference, const std::optional<QRect>& screen) {
    int x = reference.left();
    int y = reference.top() + reference.height() + panelGap;
    if (!screen)
        return {x, y};
    // The edges are summed by hand because QRect::right() and bottom() give the last pixel inside,
    // one less than the edge needed here.
    const int screenRight = screen->left() + screen->width();
    const int screenBottom = screen->top() + screen->height();
    // For a panel 46 high under a toolbar at 1000 that is 40 high, on a screen 1080 high: y is
    // 1046 and the panel would end at 1092, past 1072, so it flips to 1000 - 6 - 46 = 948.
    if (y + panel.height() > screenBottom - screenMargin)
        y = reference.top() - panelGap - panel.height();
    // The right limit is applied last, so a panel wider than the screen sticks out on the left. On
    // a screen from 0 to 1920, a panel 400 wide asked for at 1700 lands at 1512.
    x = std::min(screenRight - panel.width() - screenMargin,
                 std::max(x, screen->left() + screenMargin));
    // Here the top limit is applied last. It also catches a flip that went above the screen: a y
    // of -32 on a screen starting at 0 becomes 8.
    y = std::max(std::min(y, screenBottom - panel.height() - screenMargin),
                 screen->top() + screenMargin);
    return {x, y};
}
