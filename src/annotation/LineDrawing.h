// Strokes: lines, arrows and freehand paths.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/RenderTarget.h"

class QPainter;

void paintLine(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
// The shaft with a filled head at the end point.
void paintArrow(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
void paintFreehand(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
