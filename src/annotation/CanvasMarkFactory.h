// The new marks the canvas makes: styled from a tool's style and the settings every tool
// shares. Pure: the canvas adds them to its document.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/CanvasToolStyle.h"

#include <QImage>
#include <QSizeF>

#include <optional>

// What a new watermark shows.
enum class CanvasWatermarkMode { text, image };

// A mark of `kind` from `start` to `end` (display pixels) in `style`, with the shared settings;
// highlights and spotlights keep their own colours and a box, emoji the emoji size.
[[nodiscard]] Annotation styledAnnotation(Annotation::Kind kind, YUpPoint start, YUpPoint end,
                                          const CanvasToolStyle& style,
                                          const CanvasToolSettings& settings, double textMaxWidth);

// A watermark on a display of `displaySize` from the settings: at `point` or the centre, over
// the whole image when tiled. None for a blank text or a missing image.
[[nodiscard]] std::optional<Annotation> makeWatermark(const CanvasToolSettings& settings,
                                                      CanvasWatermarkMode mode, const QImage& image,
                                                      std::optional<YUpPoint> point,
                                                      QSizeF displaySize);
