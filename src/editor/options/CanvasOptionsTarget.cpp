#include "editor/options/CanvasOptionsTarget.h"

#include "annotation/EditorCanvasView.h"

CanvasOptionsTarget::CanvasOptionsTarget(EditorCanvasView& canvas)
    : m_canvas(canvas) {}

EditorCanvasTool CanvasOptionsTarget::tool() const {
    return m_canvas.tool();
}
std::optional<Annotation> CanvasOptionsTarget::selectedAnnotation() const {
    return m_canvas.document().selectedAnnotation();
}
CanvasToolStyle CanvasOptionsTarget::currentToolStyle() const {
    return m_canvas.currentToolStyle();
}
CanvasToolSettings CanvasOptionsTarget::toolSettings() const {
    return m_canvas.toolSettings();
}

void CanvasOptionsTarget::setStyleColor(const QColor& color) {
    m_canvas.setStyleColor(color);
}
void CanvasOptionsTarget::setStyleLineWidth(double value) {
    m_canvas.setStyleLineWidth(value);
}
void CanvasOptionsTarget::setStyleOpacity(double value) {
    m_canvas.setStyleOpacity(value);
}
void CanvasOptionsTarget::setStyleCornerRadius(double value) {
    m_canvas.setStyleCornerRadius(value);
}
void CanvasOptionsTarget::setStyleFontSize(double value) {
    m_canvas.setStyleFontSize(value);
}
void CanvasOptionsTarget::setStyleFillOpacity(double value) {
    m_canvas.setStyleFillOpacity(value);
}
void CanvasOptionsTarget::setStyleBadgeSize(double value) {
    m_canvas.setStyleBadgeSize(value);
}
void CanvasOptionsTarget::setStyleRegionShape(Annotation::RegionShape shape) {
    m_canvas.setStyleRegionShape(shape);
}
void CanvasOptionsTarget::setCurrentTextOrientation(Annotation::TextOrientation value) {
    m_canvas.setCurrentTextOrientation(value);
}
void CanvasOptionsTarget::setCurrentMosaicStyle(Annotation::MosaicStyle value) {
    m_canvas.setCurrentMosaicStyle(value);
}
void CanvasOptionsTarget::setCurrentMosaicIntensity(double value) {
    m_canvas.setCurrentMosaicIntensity(value);
}
void CanvasOptionsTarget::setCurrentMosaicBrushWidth(double value) {
    m_canvas.setCurrentMosaicBrushWidth(value);
}
void CanvasOptionsTarget::setCurrentWatermarkText(const QString& value) {
    m_canvas.setCurrentWatermarkText(value);
}
void CanvasOptionsTarget::setCurrentWatermarkTiled(bool value) {
    m_canvas.setCurrentWatermarkTiled(value);
}
void CanvasOptionsTarget::setCurrentWatermarkStyle(Annotation::WatermarkStyle value) {
    m_canvas.setCurrentWatermarkStyle(value);
}
void CanvasOptionsTarget::setSelectedColor(const QColor& color) {
    m_canvas.setSelectedColor(color);
}
void CanvasOptionsTarget::setSelectedOpacity(double value) {
    m_canvas.setSelectedOpacity(value);
}
void CanvasOptionsTarget::setSelectedFillOpacity(double value) {
    m_canvas.setSelectedFillOpacity(value);
}
void CanvasOptionsTarget::setSelectedCornerRadius(double value) {
    m_canvas.setSelectedCornerRadius(value);
}
void CanvasOptionsTarget::setSelectedTextOrientation(Annotation::TextOrientation value) {
    m_canvas.setSelectedTextOrientation(value);
}
void CanvasOptionsTarget::setSelectedRegionShape(Annotation::RegionShape value) {
    m_canvas.setSelectedRegionShape(value);
}
void CanvasOptionsTarget::setSelectedMosaicStyle(Annotation::MosaicStyle value) {
    m_canvas.setSelectedMosaicStyle(value);
}
void CanvasOptionsTarget::setSelectedMosaicIntensity(double value) {
    m_canvas.setSelectedMosaicIntensity(value);
}
void CanvasOptionsTarget::setSelectedMosaicBrushWidth(double value) {
    m_canvas.setSelectedMosaicBrushWidth(value);
}
void CanvasOptionsTarget::setSelectedWatermarkOpacity(double value) {
    m_canvas.setSelectedWatermarkOpacity(value);
}
void CanvasOptionsTarget::setSelectedWatermarkAngle(double value) {
    m_canvas.setSelectedWatermarkAngle(value);
}
void CanvasOptionsTarget::setSelectedWatermarkSize(double value) {
    m_canvas.setSelectedWatermarkSize(value);
}
void CanvasOptionsTarget::updateSelectedAnnotation(const std::function<void(Annotation&)>& change) {
    m_canvas.updateSelectedAnnotation(change);
}

void CanvasOptionsTarget::restyleTextEditor() {
    if (onRestyleTextEditor)
        onRestyleTextEditor();
}
