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
    explicit PinImageScaler(QImage image = {});

    [[nodiscard]] const QImage& image() const { return levels_.isEmpty() ? empty_ : levels_[0]; }

    // The smallest of the halved copies that is still at least the size on both sides (the
    // image itself when none is): the cheap source of a quick rendering at that size.
    [[nodiscard]] const QImage& sourceFor(QSize size);

    // The image smoothly stretched to the size (aspect ratio not kept: the window decides).
    // The last result is kept until another size is asked for.
    [[nodiscard]] const QImage& smooth(QSize size);

private:
    QList<QImage> levels_;
    QImage cached_;
    QImage empty_;
};
