// A 4K capture that compresses like a real one: a desktop gradient, windows full of text,
// a photo (smooth colour fields with sensor-like noise) and interface chrome. A flat image
// would make every encoder look fast.
#pragma once

#include <QImage>
#include <QSize>

[[nodiscard]] QImage realisticScreenshot(QSize size = {3840, 2160});

// The same desktop with sensor-like noise on every pixel, as a photo wallpaper or a video
// frame has: PNG finds little to compress, so encoders pay their real price.
[[nodiscard]] QImage noisyScreenshot(QSize size = {3840, 2160});
