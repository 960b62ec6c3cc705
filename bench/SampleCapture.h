// A capture-like test image for the image benchmarks: gradients, text and noise, so filters
// and copies do their real work (a flat image compresses into caches and branch predictors).
#pragma once

#include <QImage>

[[nodiscard]] QImage sampleCapture(int width, int height);
