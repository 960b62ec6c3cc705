// The pin's image at the size its window has. Zooming a 5K capture must not rescale all of
// its pixels for every frame: the image is halved once into smaller copies, each size is
// scaled from the smallest copy that is still at least as large, and the result is kept until
// the size changes.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

class PinImageScaler {
public:
    enum class Quality { fast, smooth };

    explicit PinImageScaler(QImage image = {});

    [[nodiscard]] const QImage& image() const { return levels_.isEmpty() ? empty_ : levels_[0]; }

    // The image stretched to the size (aspect ratio not kept: the window decides). The last
    // result is cached; a fast result is replaced when the same size is asked for smoothly.
    [[nodiscard]] const QImage& scaled(QSize size, Quality quality);

private:
    [[nodiscard]] const QImage& levelFor(QSize size);

    QList<QImage> levels_;
    QImage cached_;
    Quality cachedQuality_ = Quality::fast;
    QImage empty_;
};
