// An options target that keeps the tool, style, settings and selected mark it is given and
// writes down every change the panel asks for, in order, as "name(value)".
#pragma once

#include "annotation/ToolOptionsTarget.h"

#include <QStringList>

// The setCurrent… setters store the value in settings as well as logging it, so the panel reads
// its own change back. The setStyle… and setSelected… setters only log: style and selection stay
// as the test left them, however many changes the panel asks for.
class RecordingOptionsTarget : public ToolOptionsTarget {
public:
    EditorCanvasTool currentTool = EditorCanvasTool::rectangle;
    // Set directly by the test; empty means that no mark is selected.
    std::optional<Annotation> selection;
    CanvasToolStyle style;
    CanvasToolSettings settings;
    // Public so that others can write into the same log. PanelFixture appends the panel's
    // callbacks here, which shows their order relative to the setter calls.
    QStringList calls;

    EditorCanvasTool tool() const override { return currentTool; }
    std::optional<Annotation> selectedAnnotation() const override { return selection; }
    CanvasToolStyle currentToolStyle() const override { return style; }
    // Returns a reference, so a caller that holds on to it sees later setCurrent… changes, unlike
    // the copies the other getters return.
    const CanvasToolSettings& toolSettings() const override { return settings; }

    // name() gives "#rrggbb" without alpha, so two colours that differ only in transparency log
    // the same text.
    void setStyleColor(const QColor& c) override { log("setStyleColor", c.name()); }
    void setStyleLineWidth(double v) override { log("setStyleLineWidth", v); }
    void setStyleOpacity(double v) override { log("setStyleOpacity", v); }
    void setStyleCornerRadius(double v) override { log("setStyleCornerRadius", v); }
    void setStyleFontSize(double v) override { log("setStyleFontSize", v); }
    void setStyleFillOpacity(double v) override { log("setStyleFillOpacity", v); }
    void setStyleBadgeSize(double v) override { log("setStyleBadgeSize", v); }
    void setStyleRegionShape(Annotation::RegionShape s) override {
        // Enums are logged as their number, so reordering the enumerators changes the text the
        // tests compare with.
        log("setStyleRegionShape", int(s));
    }

    void setCurrentTextOrientation(Annotation::TextOrientation v) override {
        // Stored before it is logged, so the new value is already in place when the entry appears;
        // the other setCurrent… setters keep this order.
        settings.textOrientation = v;
        log("setCurrentTextOrientation", int(v));
    }
    void setCurrentMosaicStyle(Annotation::MosaicStyle v) override {
        settings.mosaicStyle = v;
        log("setCurrentMosaicStyle", int(v));
    }
    void setCurrentMosaicIntensity(double v) override {
        settings.mosaicIntensity = v;
        log("setCurrentMosaicIntensity", v);
    }
    void setCurrentMosaicBrushWidth(double v) override {
        settings.mosaicBrushWidth = v;
        log("setCurrentMosaicBrushWidth", v);
    }
    void setCurrentWatermarkText(const QString& v) override {
        settings.watermarkText = v;
        log("setCurrentWatermarkText", v);
    }
    void setCurrentWatermarkTiled(bool v) override {
        settings.watermarkTiled = v;
        // Passed as text because a plain bool would convert to double and be logged as 1 or 0.
        log("setCurrentWatermarkTiled", v ? "true" : "false");
    }
    void setCurrentWatermarkStyle(Annotation::WatermarkStyle v) override {
        settings.watermarkStyle = v;
        log("setCurrentWatermarkStyle", int(v));
    }

    void setSelectedColor(const QColor& c) override { log("setSelectedColor", c.name()); }
    void setSelectedOpacity(double v) override { log("setSelectedOpacity", v); }
    void setSelectedFillOpacity(double v) override { log("setSelectedFillOpacity", v); }
    void setSelectedCornerRadius(double v) override { log("setSelectedCornerRadius", v); }
    void setSelectedTextOrientation(Annotation::TextOrientation v) override {
        log("setSelectedTextOrientation", int(v));
    }
    void setSelectedRegionShape(Annotation::RegionShape v) override {
        log("setSelectedRegionShape", int(v));
    }
    void setSelectedMosaicStyle(Annotation::MosaicStyle v) override {
        log("setSelectedMosaicStyle", int(v));
    }
    void setSelectedMosaicIntensity(double v) override { log("setSelectedMosaicIntensity", v); }
    void setSelectedMosaicBrushWidth(double v) override { log("setSelectedMosaicBrushWidth", v); }
    void setSelectedWatermarkOpacity(double v) override { log("setSelectedWatermarkOpacity", v); }
    void setSelectedWatermarkAngle(double v) override { log("setSelectedWatermarkAngle", v); }
    void setSelectedWatermarkSize(double v) override { log("setSelectedWatermarkSize", v); }
    void updateSelectedAnnotation(const std::function<void(Annotation&)>& change) override {
        // A call without a selection is still logged, so a test can tell it from no call at all.
        // The change function is not run then.
        if (!selection) {
            log("updateSelectedAnnotation", "nothing");
            return;
        }
        // The change runs on a copy, which is compared with the original and then dropped. Two
        // changes in a row therefore both start from the same selection and do not add up.
        Annotation changed = *selection;
        change(changed);
        log("updateSelectedAnnotation", describeChange(*selection, changed));
    }

    void restyleTextEditor() override { calls.append(QStringLiteral("restyleTextEditor")); }

private:
    // The other overloads end here, so every setter entry has the same form. Both arguments are
    // filled in with one arg() call, so a "%1" inside a value, such as a watermark text, is kept
    // as it is.
    void log(const char* name, const QString& value) {
        calls.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), value));
    }
    // Also takes the enums cast to int. QString::number keeps six significant digits and drops
    // trailing zeros: 4.0 is logged as "4" and 0.25 as "0.25".
    void log(const char* name, double value) { log(name, QString::number(value)); }
    void log(const char* name, const char* value) { log(name, QLatin1String(value)); }

    // Which size field the change touched, and its new value.
    static QString describeChange(const Annotation& before, const Annotation& after) {
        // Only these three sizes are compared. A new line width of 6 gives "lineWidth=6", and with
        // a font size of 18 as well "lineWidth=6,fontSize=18". A change to anything else gives an
        // empty text, logged as "updateSelectedAnnotation()".
        QStringList fields;
        if (before.lineWidth() != after.lineWidth())
            fields.append(QStringLiteral("lineWidth=%1").arg(after.lineWidth()));
        if (before.fontSize() != after.fontSize())
            fields.append(QStringLiteral("fontSize=%1").arg(after.fontSize()));
        if (before.badgeSize() != after.badgeSize())
            fields.append(QStringLiteral("badgeSize=%1").arg(after.badgeSize()));
        return fields.join(u',');
    }
};
