// The images the kill tests write and check: noise numbered by the write, so each write stores
// its own and a file cut short or mixed from two never reads back as one of them.
#pragma once

#include "support/NoiseImage.h"

#include <QSize>

inline constexpr QSize storeKillImageSize{160, 100};

[[nodiscard]] inline QImage storeKillImage(int n) {
    return noiseImage(storeKillImageSize.width(), storeKillImageSize.height(), quint32(n));
}
