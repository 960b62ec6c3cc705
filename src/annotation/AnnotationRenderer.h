// Draws annotations over the display image they lie on, on screen and into exported images
// alike, so the canvas shows exactly what an export will hold, scaled to the zoom.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/MosaicPainter.h"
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

    // The mosaics' filtered copies and their cache, as MosaicPainter keeps them for this
    // renderer.
    [[nodiscard]] std::optional<QImage> filteredImage(const Annotation& mosaic,
                                                      const QImage& source) {
        return mosaics_.filteredImage(mosaic, source);
    }

    [[nodiscard]] const MosaicCache& mosaicCache() const { return mosaics_.cache(); }

    [[nodiscard]] static std::optional<QString> mosaicCacheKey(const Annotation& mosaic) {
        return MosaicPainter::cacheKey(mosaic);
    }

private:
    MosaicPainter mosaics_;
};

// The display image with every annotation burnt in, drawn by a renderer of its own (its
// mosaic cache lives only for this call). The result is premultiplied ARGB32 at the display
// image's size.
[[nodiscard]] QImage flattenAnnotations(const QImage& displayImage,
                                        const QList<Annotation>& annotations);
