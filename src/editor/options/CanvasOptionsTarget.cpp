/*
 * Lets the options panel work on one EditorCanvasView through the ToolOptionsTarget interface.
 * Readers and setters pass straight through to the canvas, without caching, clamping or checks of
 * their own. Restyling the text box is the exception: it goes to a callback, because the canvas's
 * owner does it.
 */
#include "editor/options/CanvasOptionsTarget.h"

#include "annotation/EditorCanvasView.h"

// Keeps a reference and takes no ownership.
CanvasOptionsTarget::CanvasOptionsTarget(EditorCanvasView& canvas)
    : canvas_(canvas) {}

// Asked of the canvas at each call, so a tool changed by a key or the toolbar is seen the next
// time.
EditorCanvasTool CanvasOptionsTarget::tool() const {
    return canvas_.tool();
}
// Comes from the canvas's document rather than the canvas itself. The optional is handed on as it
// is, so callers must handle an empty one.
std::optional<Annotation> CanvasOptionsTarget::selectedAnnotation() const {
    return canvas_.document().selectedAnnotation();
}
// Returned by value: editing the result does not change the canvas, which takes changes through
// the setters.
CanvasToolStyle CanvasOptionsTarget::currentToolStyle() const {
    return canvas_.currentToolStyle();
}
CanvasToolSettings CanvasOptionsTarget::toolSettings() const {
    return canvas_.toolSettings();
}

void CanvasOptionsTarget::setStyleColor(const QColor& color) {
    canvas_.setStyleColor(color);
}
// The number is passed on as given; a limit on it has to be kept by the caller or the canvas.
void CanvasOptionsTarget::setStyleLineWidth(double value) {
    canvas_.setStyleLineWidth(value);
}
void CanvasOptionsTarget::setStyleOpacity(double value) {
    canvas_.setStyleOpacity(value);
}
void CanvasOptionsTarget::setStyleCornerRadius(double value) {
    canvas_.setStyleCornerRadius(value);
}
void CanvasOptionsTarget::setStyleFontSize(double value) {
    canvas_.setStyleFontSize(value);
}
void CanvasOptionsTarget::setStyleFillOpacity(double value) {
    canvas_.setStyleFillOpacity(value);
}
void CanvasOptionsTarget::setStyleBadgeSize(double value) {
    canvas_.setStyleBadgeSize(value);
}
void CanvasOptionsTarget::setStyleRegionShape(Annotation::RegionShape shape) {
    canvas_.setStyleRegionShape(shape);
}
void CanvasOptionsTarget::setCurrentTextOrientation(Annotation::TextOrientation value) {
    canvas_.setCurrentTextOrientation(value);
}
void CanvasOptionsTarget::setCurrentMosaicStyle(Annotation::MosaicStyle value) {
    canvas_.setCurrentMosaicStyle(value);
}
void CanvasOptionsTarget::setCurrentMosaicIntensity(double value) {
    canvas_.setCurrentMosaicIntensity(value);
}
void CanvasOptionsTarget::setCurrentMosaicBrushWidth(double value) {
    canvas_.setCurrentMosaicBrushWidth(value);
}
// An empty text is forwarded like any other.
void CanvasOptionsTarget::setCurrentWatermarkText(const QString& value) {
    canvas_.setCurrentWatermarkText(value);
}
void CanvasOptionsTarget::setCurrentWatermarkTiled(bool value) {
    canvas_.setCurrentWatermarkTiled(value);
}
void CanvasOptionsTarget::setCurrentWatermarkStyle(Annotation::WatermarkStyle value) {
    canvas_.setCurrentWatermarkStyle(value);
}
void CanvasOptionsTarget::setSelectedColor(const QColor& color) {
    canvas_.setSelectedColor(color);
}
void CanvasOptionsTarget::setSelectedOpacity(double value) {
    canvas_.setSelectedOpacity(value);
}
void CanvasOptionsTarget::setSelectedFillOpacity(double value) {
    canvas_.setSelectedFillOpacity(value);
}
void CanvasOptionsTarget::setSelectedCornerRadius(double value) {
    canvas_.setSelectedCornerRadius(value);
}
void CanvasOptionsTarget::setSelectedTextOrientation(Annotation::TextOrientation value) {
    canvas_.setSelectedTextOrientation(value);
}
void CanvasOptionsTarget::setSelectedRegionShape(Annotation::RegionShape value) {
    canvas_.setSelectedRegionShape(value);
}
void CanvasOptionsTarget::setSelectedMosaicStyle(Annotation::MosaicStyle value) {
    canvas_.setSelectedMosaicStyle(value);
}
void CanvasOptionsTarget::setSelectedMosaicIntensity(double value) {
    canvas_.setSelectedMosaicIntensity(value);
}
void CanvasOptionsTarget::setSelectedMosaicBrushWidth(double value) {
    canvas_.setSelectedMosaicBrushWidth(value);
}
// A separate canvas call from setSelectedOpacity; the two are not interchangeable here.
void CanvasOptionsTarget::setSelectedWatermarkOpacity(double value) {
    canvas_.setSelectedWatermarkOpacity(value);
}
void CanvasOptionsTarget::setSelectedWatermarkAngle(double value) {
    canvas_.setSelectedWatermarkAngle(value);
}
void CanvasOptionsTarget::setSelectedWatermarkSize(double value) {
    canvas_.setSelectedWatermarkSize(value);
}
// The function is passed on by reference and not stored here, so whatever it captures must be
// valid while the canvas uses it.
void CanvasOptionsTarget::updateSelectedAnnotation(const std::function<void(Annotation&)>& change) {
    canvas_.updateSelectedAnnotation(change);
}

void CanvasOptionsTarget::restyleTextEditor() {
    // Calling an empty std::function throws, hence the test.
    if (onRestyleTextEditor)
        onRestyleTextEditor();
}
