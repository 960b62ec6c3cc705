#include "pins/PinImageScaler.h"

namespace {

// Below this no further half is made: scaling a small copy is cheap anyway.
constexpr int smallestLevelSide = 256;

} // namespace

PinImageScaler::PinImageScaler(QImage image) {
    if (image.isNull())
        return;
    // The formats the raster painter blends without converting every frame.
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    levels_.append(image.format() == fast ? std::move(image) : image.convertToFormat(fast));
}

const QImage& PinImageScaler::sourceFor(QSize size) {
    if (levels_.isEmpty())
        return empty_;
    // Halves are made only when a size this small is first asked for.
    while (true) {
        const QImage& last = levels_.last();
        const QSize half = last.size() / 2;
        if (half.width() < size.width() || half.height() < size.height() ||
            std::min(half.width(), half.height()) < smallestLevelSide)
            break;
        levels_.append(last.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    for (auto level = levels_.crbegin(); level != levels_.crend(); ++level) {
        if (level->width() >= size.width() && level->height() >= size.height())
            return *level;
    }
    return levels_.first();
}

const QImage& PinImageScaler::smooth(QSize size) {
    if (levels_.isEmpty() || size.isEmpty())
        return empty_;
    if (cached_.size() == size)
        return cached_;
    const QImage& source = sourceFor(size);
    cached_ = source.size() == size
                  ? source
                  : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cached_;
}
