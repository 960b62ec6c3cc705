// Boxes: rectangles, ellipses, highlights and the spotlight's veil.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/RenderTarget.h"

class QPainter;

void paintRectangle(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
void paintEllipse(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
void paintHighlight(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
// Darkens the whole target but the spotlight's hole.
void paintSpotlight(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
