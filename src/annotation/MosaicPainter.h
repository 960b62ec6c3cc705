// Mosaic regions: the filtered copy of the whole image, shown only inside the region. Keeps
// the filtered copies and the masks of drawn regions between redraws, so a canvas repainting
// on every pointer move filters and fills each region once.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/MosaicCache.h"
#include "annotation/RegionMaskCache.h"
#include "annotation/RenderTarget.h"

#include <QImage>
#include <QString>

#include <optional>

class QPainter;

class MosaicPainter {
public:
    // `source` is the display image the mosaic lies on.
    void paint(QPainter& painter, const Annotation& mosaic, const QImage& source,
               const RenderTarget& target);

    // A copy of `source` pixellated or blurred as the mosaic says, from the cache when it
    // holds one made from this very source; nothing when filtering fails (then nothing is
    // cached and the next call tries again).
    [[nodiscard]] std::optional<QImage> filteredImage(const Annotation& mosaic,
                                                      const QImage& source);

    [[nodiscard]] const MosaicCache& cache() const { return filteredCopies_; }

    // The cache key of a mosaic: the style's name, a hyphen and the rounded strength
    // ("pixelate-14", "blur-8"); nothing for a strength that is not a finite number.
    [[nodiscard]] static std::optional<QString> cacheKey(const Annotation& mosaic);

private:
    MosaicCache filteredCopies_;
    RegionMaskCache regionMasks_;
};
