// What the options panel reads from and writes to the canvas it edits. EditorCanvasView is the
// real one; tests put a recording fake in its place.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/CanvasToolStyle.h"
#include "annotation/EditorCanvasTool.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class ToolOptionsTarget {
public:
    virtual ~ToolOptionsTarget() = default;

    [[nodiscard]] virtual EditorCanvasTool tool() const = 0;
    [[nodiscard]] virtual std::optional<Annotation> selectedAnnotation() const = 0;
    [[nodiscard]] virtual CanvasToolStyle currentToolStyle() const = 0;
    [[nodiscard]] virtual const CanvasToolSettings& toolSettings() const = 0;

    // The current tool's style; each setter also stores it.
    virtual void setStyleColor(const QColor& color) = 0;
    virtual void setStyleLineWidth(double value) = 0;
    virtual void setStyleOpacity(double value) = 0;
    virtual void setStyleCornerRadius(double value) = 0;
    virtual void setStyleFontSize(double value) = 0;
    virtual void setStyleFillOpacity(double value) = 0;
    virtual void setStyleBadgeSize(double value) = 0;
    virtual void setStyleRegionShape(Annotation::RegionShape shape) = 0;

    // The settings every tool shares; each setter also stores them.
    virtual void setCurrentTextOrientation(Annotation::TextOrientation value) = 0;
    virtual void setCurrentMosaicStyle(Annotation::MosaicStyle value) = 0;
    virtual void setCurrentMosaicIntensity(double value) = 0;
    virtual void setCurrentMosaicBrushWidth(double value) = 0;
    virtual void setCurrentWatermarkText(const QString& value) = 0;
    virtual void setCurrentWatermarkTiled(bool value) = 0;
    virtual void setCurrentWatermarkStyle(Annotation::WatermarkStyle value) = 0;

    // The selected mark, only with the select tool; one undo step per change.
    virtual void setSelectedColor(const QColor& color) = 0;
    virtual void setSelectedOpacity(double value) = 0;
    virtual void setSelectedFillOpacity(double value) = 0;
    virtual void setSelectedCornerRadius(double value) = 0;
    virtual void setSelectedTextOrientation(Annotation::TextOrientation value) = 0;
    virtual void setSelectedRegionShape(Annotation::RegionShape value) = 0;
    virtual void setSelectedMosaicStyle(Annotation::MosaicStyle value) = 0;
    virtual void setSelectedMosaicIntensity(double value) = 0;
    virtual void setSelectedMosaicBrushWidth(double value) = 0;
    virtual void setSelectedWatermarkOpacity(double value) = 0;
    virtual void setSelectedWatermarkAngle(double value) = 0;
    virtual void setSelectedWatermarkSize(double value) = 0;
    virtual void updateSelectedAnnotation(const std::function<void(Annotation&)>& change) = 0;

    // Re-applies the current style to a text box being typed in, if one is open.
    virtual void restyleTextEditor() = 0;
};
