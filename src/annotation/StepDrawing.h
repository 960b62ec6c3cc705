// Numbered step badges and their label plates.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/RenderTarget.h"

class QPainter;

void paintStepBadge(QPainter& painter, const Annotation& annotation, const RenderTarget& target);
