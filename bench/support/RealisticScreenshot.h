// A 4K capture that compresses like a real one: a desktop gradient, windows full of text,
// a photo (smooth colour fields with sensor-like noise) and interface chrome. A flat image
// would make every encoder look fast.
#pragma once

#include <QImage>
#include <QSize>

[[nodiscard]] QImage realisticScreenshot(QSize size = {3840, 2160});
