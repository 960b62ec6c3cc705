/*
 * Turns findings and translated lines into marks that cover the picture beneath them. Both makers
 * first cut the box to the display and give up when too little is left. A translated line then
 * gets a starting font size from its height and the reference height, is shrunk until its text
 * fits, and receives colours that can be told apart. The reference height is worked out beforehand
 * from all lines together and passed in with each one.
 */
#include "annotation/CanvasOverlays.h"

#include "annotation/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double smallestFontSize = 7;
constexpr double largestFontSize = 48;
constexpr double fontPerLineHeight = 0.72;

// The weights add up to 1, so components from 0 to 1 give a brightness from 0 for black to 1 for
// white, with green counting most.
double luminance(const RGBAColor& color) {
    return 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
}

// The clamp keeps a component that strays slightly outside 0 to 1 an ordinary colour value.
QColor toQColor(const RGBAColor& color) {
    const auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue),
                            unit(color.alpha));
}

// A height of 20 gives 14.4, a height of 10 is raised from 7.2 to 9, and a height of 100 is held
// at 48. Fitting may still go below 9 afterwards.
double sizeForHeight(double height) {
    return std::min(std::max(fontPerLineHeight * height, 9.0), largestFontSize);
}

} // namespace

int privacyMosaicBlock(double height) {
    // A few sizes only: the canvas keeps one pixellated copy of the whole image per size.
    constexpr std::array steps{18, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512};
    // Takes the first step that is large enough, so the list must stay in rising order: 20 gives
    // 24. Above 512 the height itself is rounded up, so 600.2 gives 601.
    const auto step = std::find_if(steps.begin(), steps.end(), [&](int s) { return s >= height; });
    return step == steps.end() ? int(std::ceil(height)) : *step;
}

std::optional<Annotation> makePrivacyMosaic(const YUpRect& finding, const YUpRect& displayBounds) {
    const std::optional<YUpRect> cut = intersection(finding, displayBounds);
    if (!cut)
        return std::nullopt;
    // The box is widened before its size is tested, so a strip from 10.5 to 11.5 becomes 10 to 12
    // and is kept.
    const YUpRect box = integral(*cut);
    if (box.width() < 2 || box.height() < 2)
        return std::nullopt;
    // Always a strong pixellation, whatever the mosaic tool is set to: these hide personal data.
    Annotation mosaic(Annotation::Kind::mosaic, box.origin(), {box.maxX, box.maxY});
    mosaic.setRegionShape(Annotation::RegionShape::rectangle);
    mosaic.setMosaicStyle(Annotation::MosaicStyle::pixelate);
    mosaic.setMosaicIntensity(privacyMosaicBlock(box.height()));
    return mosaic;
}

double referenceLineHeight(const QList<OCRTranslatedLine>& lines) {
    QList<double> heights;
    for (const OCRTranslatedLine& line : lines) {
        if (line.rect.height() > 0)
            heights.append(line.rect.height());
    }
    if (heights.isEmpty())
        return 0;
    std::ranges::sort(heights);
    // Heights of 10, 20, 30 and 40 give 30. A median keeps one large heading from pulling up the
    // size of the ordinary lines.
    return heights[heights.size() / 2];
}

double startingFontSize(double lineHeight, double referenceHeight) {
    if (referenceHeight > 0 && std::abs(lineHeight - referenceHeight) <= 0.2 * referenceHeight)
        return sizeForHeight(referenceHeight);
    return sizeForHeight(lineHeight);
}

double fittedFontSize(const QString& text, double start, double width, double height) {
    double size = std::min(std::max(start, smallestFontSize), largestFontSize);
    // The steps count down from the start and are not rounded, as in 14.4, 13.9, 13.4. The
    // smallest size is returned without measuring, so at 7 the text may still be too large for its
    // box.
    while (size > smallestFontSize) {
        const QSizeF measured =
            TextMetrics::measureWrapped(text, TextMetrics::systemFont(size), width);
        if (measured.height() <= height + 0.5 && measured.width() <= width + 0.5)
            return size;
        size -= 0.5;
    }
    return smallestFontSize;
}

OverlayColors overlayColors(const std::optional<RGBAColor>& textColor,
                            const std::optional<RGBAColor>& backgroundColor) {
    const RGBAColor background = backgroundColor.value_or(RGBAColor{0, 0, 0, 1});
    const double backgroundLuminance = luminance(background);
    const double contrast = backgroundLuminance > 0.5 ? 0 : 1;
    QColor text = QColor::fromRgbF(static_cast<float>(contrast), static_cast<float>(contrast),
                                   static_cast<float>(contrast), 1);
    // A sampled grey of 0.9 on white differs by only 0.1 and gives way to black; a grey of 0.5 is
    // kept.
    if (textColor && std::abs(luminance(*textColor) - backgroundLuminance) >= 0.18)
        text = toQColor(*textColor);
    return {text, toQColor(background)};
}

std::optional<Annotation> makeTranslationOverlay(const OCRTranslatedLine& line,
                                                 double referenceHeight,
                                                 const YUpRect& displayBounds) {
    const std::optional<YUpRect> box = intersection(line.rect, displayBounds);
    if (!box || box->width() < 2 || box->height() < 2)
        return std::nullopt;
    const QString text = line.text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A narrow sliver still gets 8 pixels to wrap in.
    const double width = std::max(box->width(), 8.0);
    const double fontSize = fittedFontSize(
        text, startingFontSize(line.rect.height(), referenceHeight), width, box->height());
    const OverlayColors colors = overlayColors(line.textColor, line.backgroundColor);

    // The text hangs down from the box's top-left corner.
    const YUpPoint topLeft{box->minX, box->maxY};
    Annotation overlay(Annotation::Kind::text, topLeft, topLeft);
    overlay.setText(text);
    overlay.setFontSize(fontSize);
    overlay.setTextOrientation(Annotation::TextOrientation::horizontal);
    overlay.setTextMaxWidth(width);
    overlay.setColor(colors.text);
    overlay.setTextBackgroundColor(colors.background);
    overlay.setTextBackgroundOpacity(1);
    // The plate reaches 1.5 pixels beyond the box to cover the edges of the old letters, but never
    // past the display.
    overlay.setTextBackgroundRect(intersection(grownBy(*box, 1.5), displayBounds));
    overlay.setOpacity(1);
    return overlay;
}
