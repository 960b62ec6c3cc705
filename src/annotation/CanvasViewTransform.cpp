/*
 * Keeps the zoom and pan and turns points from one coordinate system into another. Until a zoom is
 * chosen the scale is worked out afresh as the fit; setZoom and zoomToFit set hasInitialFit_, and
 * from then on the stored zoomScale_ counts. The conversions all go through imageRect, which
 * combines the sizes, the scale and the pan, so they follow any change at once. Callers redraw
 * when a changing method returns true.
 */
#include "annotation/CanvasViewTransform.h"

#include "annotation/EditorDocument.h"

#include <cmath>

CanvasViewTransform::CanvasViewTransform(const EditorDocument& document,
                                         std::function<QSizeF()> viewSize)
    : document_(document)
    , viewSize_(std::move(viewSize)) {}

double CanvasViewTransform::fitScale() const {
    return CanvasGeometry::fitScale(document_.displaySize(), viewSize_());
}

double CanvasViewTransform::currentScale() const {
    return hasInitialFit_ ? zoomScale_ : fitScale();
}

YUpRect CanvasViewTransform::imageRect() const {
    return CanvasGeometry::imageRect(document_.displaySize(), viewSize_(), currentScale(),
                                     panOffset_);
}

double CanvasViewTransform::viewScale() const {
    const double width = document_.displaySize().width();
    // An image rectangle 800 points wide for 400 display pixels gives 2. The 1 for an empty
    // document avoids dividing by zero.
    return width > 0 ? imageRect().width() / width : 1;
}

YUpPoint CanvasViewTransform::viewPointToDisplay(YUpPoint viewPoint) const {
    return CanvasGeometry::viewPointToDisplay(viewPoint, imageRect(), document_.displaySize());
}

YUpPoint CanvasViewTransform::displayPointToView(YUpPoint displayPoint) const {
    return CanvasGeometry::displayPointToView(displayPoint, imageRect(), document_.displaySize());
}

YUpPoint CanvasViewTransform::widgetPointToDisplay(QPointF widgetPoint) const {
    // The y axis is flipped first, using the view's height, because the display conversion expects
    // y-up points.
    return viewPointToDisplay(CanvasGeometry::widgetToView(widgetPoint, viewSize_().height()));
}

QPointF CanvasViewTransform::displayPointToWidget(YUpPoint displayPoint) const {
    return viewPointToWidget(displayPointToView(displayPoint));
}

QPointF CanvasViewTransform::viewPointToWidget(YUpPoint viewPoint) const {
    return CanvasGeometry::viewToWidget(viewPoint, viewSize_().height());
}

QRectF CanvasViewTransform::displayRectToWidget(const YUpRect& displayRect) const {
    return CanvasGeometry::displayRectToWidget(displayRect, imageRect(), document_.displaySize(),
                                               viewSize_().height());
}

PanOffset CanvasViewTransform::clampedPanOffset(PanOffset offset, double scale) const {
    return CanvasGeometry::clampedPanOffset(offset, scale, document_.displaySize(), viewSize_());
}

bool CanvasViewTransform::setZoom(double scale, std::optional<YUpPoint> anchor) {
    const QSizeF view = viewSize_();
    const YUpPoint anchorPoint = anchor.value_or(YUpPoint{view.width() / 2, view.height() / 2});
    // The pixel under the anchor must be found before hasInitialFit_ is set, since setting it
    // switches currentScale from the fit to zoomScale_ and so moves the image.
    const YUpPoint displayAnchor = viewPointToDisplay(anchorPoint);
    hasInitialFit_ = true;
    if (!std::isfinite(scale))
        return false;
    const double clamped = CanvasGeometry::clampedZoom(scale, fitScale());
    if (std::abs(clamped - zoomScale_) <= 0.0001)
        return false;
    zoomScale_ = clamped;
    // The anchored pixel now lies elsewhere, and the pan takes up the difference: with the anchor
    // at x 100 and the pixel moved to 140, the pan's width drops by 40. Clamping comes last and
    // may shift the pixel again near an edge.
    const YUpPoint moved = displayPointToView(displayAnchor);
    panOffset_.width += anchorPoint.x - moved.x;
    panOffset_.height += anchorPoint.y - moved.y;
    panOffset_ = clampedPanOffset(panOffset_, zoomScale_);
    return true;
}

bool CanvasViewTransform::zoomToFit() {
    // hasInitialFit_ stays as it was, so a view that has not been fitted yet gets its fit at a
    // later resize.
    if (viewSize_().isEmpty())
        return false;
    hasInitialFit_ = true;
    zoomScale_ = fitScale();
    panOffset_ = {};
    return true;
}

bool CanvasViewTransform::viewResized() {
    if (hasInitialFit_) {
        panOffset_ = clampedPanOffset(panOffset_, zoomScale_);
        return false;
    }
    return zoomToFit();
}

bool CanvasViewTransform::scrollBy(QPointF delta) {
    if (!hasInitialFit_)
        return false;
    if (std::abs(delta.x()) <= 0.01 && std::abs(delta.y()) <= 0.01)
        return false;
    // The pan is y-up and the delta y-down, hence the minus: a height of 10 and a delta of 4 give
    // 6 before clamping.
    panOffset_ =
        clampedPanOffset({panOffset_.width + delta.x(), panOffset_.height - delta.y()}, zoomScale_);
    return true;
}

bool CanvasViewTransform::setPanOffset(PanOffset offset) {
    if (offset == panOffset_)
        return false;
    // Taken as given, without clamping; clampedPanOffset gives a bounded value to pass in.
    panOffset_ = offset;
    return true;
}
