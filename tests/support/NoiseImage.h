// Opaque random pixels: every filter and encoder has to do its real work on them.
#pragma once

#include <QImage>

[[nodiscard]] QImage noiseImage(int width, int height, quint32 seed,
                                QImage::Format format = QImage::Format_RGB32);
