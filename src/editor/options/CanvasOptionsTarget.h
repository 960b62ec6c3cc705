// The options panel's view of a real canvas.
#pragma once

#include "editor/options/ToolOptionsTarget.h"

#include <functional>

// A forward declaration is enough, as the header holds just a reference; the source file includes
// the full type.
class EditorCanvasView;

// An adapter: code written against the base class reaches the canvas without depending on it. Its
// own data is the canvas reference and the callback, so there is no second copy of the tool state
// to keep in step.
class CanvasOptionsTarget final : public ToolOptionsTarget {
public:
    // The canvas must outlive this object.
    explicit CanvasOptionsTarget(EditorCanvasView& canvas);

    // The editor that owns the canvas's text box restyles it; unset, nothing happens.
    std::function<void()> onRestyleTextEditor;

    // The four readers return values, so a result kept by the caller is a snapshot that later
    // canvas changes do not reach.
    [[nodiscard]] EditorCanvasTool tool() const override;
    [[nodiscard]] std::optional<Annotation> selectedAnnotation() const override;
    [[nodiscard]] CanvasToolStyle currentToolStyle() const override;
    [[nodiscard]] CanvasToolSettings toolSettings() const override;

    // The setters report nothing back; call the readers again to learn the state that followed.
    void setStyleColor(const QColor& color) override;
    void setStyleLineWidth(double value) override;
    void setStyleOpacity(double value) override;
    void setStyleCornerRadius(double value) override;
    void setStyleFontSize(double value) override;
    void setStyleFillOpacity(double value) override;
    void setStyleBadgeSize(double value) override;
    void setStyleRegionShape(Annotation::RegionShape shape) override;

    void setCurrentTextOrientation(Annotation::TextOrientation value) override;
    void setCurrentMosaicStyle(Annotation::MosaicStyle value) override;
    void setCurrentMosaicIntensity(double value) override;
    void setCurrentMosaicBrushWidth(double value) override;
    void setCurrentWatermarkText(const QString& value) override;
    void setCurrentWatermarkTiled(bool value) override;
    void setCurrentWatermarkStyle(Annotation::WatermarkStyle value) override;

    // No annotation is named in these calls, so the canvas's selection at that moment decides what
    // they apply to.
    void setSelectedColor(const QColor& color) override;
    void setSelectedOpacity(double value) override;
    void setSelectedFillOpacity(double value) override;
    void setSelectedCornerRadius(double value) override;
    void setSelectedTextOrientation(Annotation::TextOrientation value) override;
    void setSelectedRegionShape(Annotation::RegionShape value) override;
    void setSelectedMosaicStyle(Annotation::MosaicStyle value) override;
    void setSelectedMosaicIntensity(double value) override;
    void setSelectedMosaicBrushWidth(double value) override;
    void setSelectedWatermarkOpacity(double value) override;
    void setSelectedWatermarkAngle(double value) override;
    void setSelectedWatermarkSize(double value) override;
    // Covers edits without a setter of their own: the function receives the annotation by mutable
    // reference.
    void updateSelectedAnnotation(const std::function<void(Annotation&)>& change) override;

    void restyleTextEditor() override;

private:
    // A reference cannot be rebound, so another canvas needs another target object.
    EditorCanvasView& canvas_;
};
