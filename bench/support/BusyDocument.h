// A busy document for the drawing benchmarks: 50 marks over a 5K capture, of which 4 are
// mosaics (three strengths, one blur, one a brush stroke of 400 points) and one a tiled watermark.
#pragma once

#include "annotation/Annotation.h"

#include <QList>

[[nodiscard]] QList<Annotation> busyDocument();
