// The canvas's zoom and pan: where the document's display image lies in the view and how view
// points, widget points and display pixels meet. The display size is read from the document
// and the view size from `viewSize` on every use, as a crop or a resize changes them.
#pragma once

#include "annotation/CanvasGeometry.h"
#include "annotation/YUpGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

class EditorDocument;

class CanvasViewTransform {
public:
    // The document must outlive the transform.
    CanvasViewTransform(const EditorDocument& document, std::function<QSizeF()> viewSize);

    [[nodiscard]] bool hasInitialFit() const { return hasInitialFit_; }
    [[nodiscard]] double zoomScale() const { return zoomScale_; }
    [[nodiscard]] PanOffset panOffset() const { return panOffset_; }
    // The scale in force: the zoom once chosen, the fit until then.
    [[nodiscard]] double currentScale() const;
    [[nodiscard]] double fitScale() const;
    // In y-up view points.
    [[nodiscard]] YUpRect imageRect() const;
    // View points per display pixel.
    [[nodiscard]] double viewScale() const;
    [[nodiscard]] YUpPoint viewPointToDisplay(YUpPoint viewPoint) const;
    [[nodiscard]] YUpPoint displayPointToView(YUpPoint displayPoint) const;
    [[nodiscard]] YUpPoint widgetPointToDisplay(QPointF widgetPoint) const;
    [[nodiscard]] QPointF displayPointToWidget(YUpPoint displayPoint) const;
    [[nodiscard]] QPointF viewPointToWidget(YUpPoint viewPoint) const;
    [[nodiscard]] QRectF displayRectToWidget(const YUpRect& displayRect) const;
    [[nodiscard]] PanOffset clampedPanOffset(PanOffset offset, double scale) const;

    // Zooms about `anchor` (y-up view points; the centre when none) so the display pixel under
    // it stays there. Returns whether the zoom changed; a zoom asked for counts as chosen even
    // when it does not.
    bool setZoom(double scale, std::optional<YUpPoint> anchor);
    // Returns false, changing nothing, while the view has no size.
    bool zoomToFit();
    // The view took a new size: a chosen zoom keeps its pan inside the edges; the first size
    // fits the image. Returns whether the zoom changed.
    bool viewResized();
    // Moves the picture as a scrolled page moves (y-down `delta`, positive down shows what
    // lies above). Returns whether it moved; nothing moves before the first fit.
    bool scrollBy(QPointF delta);
    // Returns whether the pan changed.
    bool setPanOffset(PanOffset offset);

private:
    const EditorDocument& document_;
    std::function<QSizeF()> viewSize_;
    bool hasInitialFit_ = false;
    double zoomScale_ = 1;
    PanOffset panOffset_;
};
