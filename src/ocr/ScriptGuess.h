// A guess from the pixels alone whether a block of text is Chinese, made before the engine
// reads it: reading Chinese with the English model first, as the mixed engine does, doubles
// the cost of every Chinese line.
#pragma once

#include <QImage>

// True when the dark strokes of `prepared` (8-bit grey, dark text on white) look like Han
// characters: most stroke columns cross several strokes and many reach from the top of their
// text line to its bottom, where Latin letters cross one or two and sit between the
// x-height and the baseline; or when every line is Han characters among figures alone ("共 3
// 项"). Other mixed or unclear text answers false, and so does a glyph or two.
[[nodiscard]] bool looksChinese(const QImage& prepared);
