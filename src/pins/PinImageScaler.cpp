#include "pins/PinImageScaler.h"

namespace {

// Below this no further half is made: scaling a small copy is cheap anyway.
constexpr int smallestLevelSide = 256;

} // namespace

PinImageScaler::PinImageScaler(QImage image) {
    if (!image.isNull())
        levels_.append(std::move(image));
}

const QImage& PinImageScaler::levelFor(QSize size) {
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

const QImage& PinImageScaler::scaled(QSize size, Quality quality) {
    if (levels_.isEmpty() || size.isEmpty())
        return empty_;
    if (cached_.size() == size && (quality == Quality::fast || cachedQuality_ == Quality::smooth))
        return cached_;
    const QImage& source = levelFor(size);
    cached_ = source.size() == size
                  ? source
                  : source.scaled(size, Qt::IgnoreAspectRatio,
                                  quality == Quality::smooth ? Qt::SmoothTransformation
                                                             : Qt::FastTransformation);
    cachedQuality_ = quality;
    return cached_;
}
