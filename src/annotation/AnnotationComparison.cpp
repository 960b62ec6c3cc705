/*
 * Decides whether two marks are equal by packing what their getters return into tuples and
 * comparing those; a getter missing from the tuple goes unnoticed.
 */
#include "annotation/AnnotationComparison.h"

#include <tuple>

namespace {

// Every field, in the record's order; a tuple compares them all at once.
auto fields(const Annotation& a) {
    // The watermark picture is compared by cache key, not by pixels: cheap, but equal pixels
    // loaded twice count as different.
    return std::make_tuple(
        a.id(), a.kind(), a.start(), a.end(), a.points(), a.text(), a.color(), a.lineWidth(),
        a.opacity(), a.cornerRadius(), a.fontSize(), a.textOrientation(), a.textMaxWidth(),
        a.textBackgroundOpacity(), a.textBackgroundColor(), a.textBackgroundRect(), a.regionShape(),
        a.fillOpacity(), a.dimOpacity(), a.feather(), a.mosaicStyle(), a.mosaicIntensity(),
        a.mosaicBrushWidth(), a.number(), a.badgeSize(), a.angle(), a.watermarkImage().cacheKey(),
        a.watermarkTiled(), a.watermarkStyle());
}

} // namespace

bool sameAnnotation(const Annotation& a, const Annotation& b) {
    return fields(a) == fields(b);
}
