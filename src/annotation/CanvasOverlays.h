// The marks that other subsystems hand to the canvas: mosaics over the privacy findings and
// translated text in the place of recognised lines. Pure: the canvas adds them to its document.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/OCRTranslatedLine.h"

#include <QColor>
#include <QList>

#include <optional>

// The block of the mosaic over a finding `height` pixels high: at least all of it, and never
// under 18 pixels. A finding's box is the text's ink with a margin, about half the text's line
// height: half of it in blocks left the gaps between groups of digits and the descenders of
// large text to see.
[[nodiscard]] int privacyMosaicBlock(double height);

// A pixellated mosaic over the finding, cut to the display and widened to whole pixels; none
// when less than 2 pixels wide or high remain.
[[nodiscard]] std::optional<Annotation> makePrivacyMosaic(const YUpRect& finding,
                                                          const YUpRect& displayBounds);

// The median height of the lines' boxes (the upper middle one for an even count), counting
// every box above zero height wherever it lies; 0 when there is none.
[[nodiscard]] double referenceLineHeight(const QList<OCRTranslatedLine>& lines);

// The font size a line starts from: lines near the reference height share one size, so one
// paragraph does not come out in many sizes.
[[nodiscard]] double startingFontSize(double lineHeight, double referenceHeight);

// The largest size from `start` down to 7, in steps of half a pixel, at which `text` wrapped to
// `width` fits into `width` by `height` (half a pixel of slack).
[[nodiscard]] double fittedFontSize(const QString& text, double start, double width, double height);

struct OverlayColors {
    QColor text;
    QColor background;
};

// The box is the sampled background (black when none); the text keeps its sampled colour
// unless it would not stand out from the box, and then is black or white for contrast.
[[nodiscard]] OverlayColors overlayColors(const std::optional<RGBAColor>& textColor,
                                          const std::optional<RGBAColor>& backgroundColor);

// The text mark for one line, or none for a line outside the image or without text.
[[nodiscard]] std::optional<Annotation> makeTranslationOverlay(const OCRTranslatedLine& line,
                                                               double referenceHeight,
                                                               const YUpRect& displayBounds);
