// Straight edges that divide a screen into parts: the sides of panels, bars and frames, and
// drawn rules. Text on the two sides of one belongs to different blocks of the page.
#pragma once

#include "ocr/OCRLayout.h"

#include <QImage>
#include <QList>

// The dividers of the 8-bit grey image, y-up in its pixels: straight runs of a grey step at
// least a few shades deep and kDividerLength long. Panels of nearly the same shade count:
// a sidebar a few shades darker than the page divides it as much as a drawn line.
[[nodiscard]] QList<OCRService::Divider> findDividers(const QImage& grey);

inline constexpr int kDividerLength = 100;
