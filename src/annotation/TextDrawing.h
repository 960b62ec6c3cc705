// Type on the image: text annotations (horizontal and vertical) and emoji.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/RenderTarget.h"

class QPainter;

// The text with its plate or explicit background; nothing at all for an empty text.
void paintText(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
// The emoji centred on the record's start point, in the colour font.
void paintEmoji(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
