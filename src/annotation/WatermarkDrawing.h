// Watermarks: one text or image, or a pattern of them over the whole image.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/RenderTarget.h"

class QPainter;

// Clipped to the target; a pattern draws only the tiles that reach the painter's visible part.
void paintWatermark(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
