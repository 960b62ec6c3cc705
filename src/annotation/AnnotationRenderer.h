// Draws annotations over the display image they lie on, on screen and into exported images
// alike, so the canvas shows exactly what an export will hold, scaled to the zoom.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/MosaicCache.h"
#include "annotation/RegionMaskCache.h"
#include "annotation/RenderTarget.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <optional>

class AnnotationRenderer {
public:
    // Draws one annotation. `source` is the display image the annotation lies on (mosaics
    // filter it); `target` says where that image lies on the painter. Draws nothing when the
    // target has no positive scale. Sets pens, brushes and hints as it goes: callers drawing
    // a list save and restore the painter around it (drawAll does).
    void draw(QPainter& painter, const Annotation& annotation, const QImage& source,
              const RenderTarget& target);

    // Draws the annotations in list order, later ones over earlier ones, clipped to the
    // target rectangle; the painter's state is restored afterwards.
    void drawAll(QPainter& painter, const QList<Annotation>& annotations, const QImage& source,
                 const RenderTarget& target);

    // A copy of `source` pixellated or blurred as the mosaic says, from the cache when it
    // holds one made from this very source; nothing when filtering fails (then nothing is
    // cached and the next call tries again).
    [[nodiscard]] std::optional<QImage> filteredImage(const Annotation& mosaic,
                                                      const QImage& source);

    [[nodiscard]] const MosaicCache& mosaicCache() const { return mosaicCache_; }

    // The cache key of a mosaic: the style's name, a hyphen and the rounded strength
    // ("pixelate-14", "blur-8"); nothing for a strength that is not a finite number.
    [[nodiscard]] static std::optional<QString> mosaicCacheKey(const Annotation& mosaic);

private:
    static void drawRectangle(QPainter& painter, const Annotation& annotation,
                              const RenderTarget& target);
    static void drawEllipse(QPainter& painter, const Annotation& annotation,
                            const RenderTarget& target);
    static void drawHighlight(QPainter& painter, const Annotation& annotation,
                              const RenderTarget& target);
    static void drawSpotlight(QPainter& painter, const Annotation& annotation,
                              const RenderTarget& target);
    static void drawLine(QPainter& painter, const Annotation& annotation,
                         const RenderTarget& target);
    static void drawArrow(QPainter& painter, const Annotation& annotation,
                          const RenderTarget& target);
    static void drawFreehand(QPainter& painter, const Annotation& annotation,
                             const RenderTarget& target);
    static void drawEmoji(QPainter& painter, const Annotation& annotation,
                          const RenderTarget& target);
    static void drawText(QPainter& painter, const Annotation& annotation,
                         const RenderTarget& target);
    static void drawStep(QPainter& painter, const Annotation& annotation,
                         const RenderTarget& target);
    static void drawWatermark(QPainter& painter, const Annotation& annotation,
                              const RenderTarget& target);
    static void drawSingleWatermark(QPainter& painter, const Annotation& annotation,
                                    const RenderTarget& target);
    static void drawTiledWatermarkImage(QPainter& painter, const Annotation& annotation,
                                        const QImage& image, const RenderTarget& target);
    void drawMosaic(QPainter& painter, const Annotation& annotation, const QImage& source,
                    const RenderTarget& target);

    MosaicCache mosaicCache_;
    RegionMaskCache regionMasks_;
};

// The display image with every annotation burnt in, drawn by a renderer of its own (its
// mosaic cache lives only for this call). The result is premultiplied ARGB32 at the display
// image's size.
[[nodiscard]] QImage flattenAnnotations(const QImage& displayImage,
                                        const QList<Annotation>& annotations);
