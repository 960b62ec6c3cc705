// The interactive editing view: shows one document at a zoom and pan, keeps the tools' styles
// and settings, and applies the editing commands of the editors, the options panel and other
// subsystems. Every committed change reaches the delegate. Main thread only. The styles live in
// a CanvasStyleStore, the zoom and pan in a CanvasViewTransform and the document edits in
// CanvasCommands; the view turns Qt's events into their calls and paints what they hold.
//
// The canvas's own view points are y-up like the document; Qt's y-down widget points meet them
// only in CanvasGeometry::widgetToView and viewToWidget.
#pragma once

#include "annotation/AnnotationRenderer.h"
#include "annotation/CanvasCommands.h"
#include "annotation/CanvasDrawState.h"
#include "annotation/CanvasExportDrag.h"
#include "annotation/CanvasGeometry.h"
#include "annotation/CanvasHandle.h"
#include "annotation/CanvasMarkFactory.h"
#include "annotation/CanvasStyleStore.h"
#include "annotation/CanvasToolStyle.h"
#include "annotation/CanvasViewTransform.h"
#include "annotation/EditorCanvasDelegate.h"
#include "annotation/EditorCanvasTool.h"
#include "annotation/EditorDocument.h"
#include "annotation/OCRTranslatedLine.h"
#include "annotation/ToolOptionsTarget.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class CanvasComposite;
class CanvasPointerInteraction;
class CanvasTextEditor;
class QDrag;
class QPlainTextEdit;
class QLabel;
class CanvasPixmaps;
class UserDefaults;

class EditorCanvasView : public QWidget, public ToolOptionsTarget {
    Q_OBJECT

public:
    using Tool = EditorCanvasTool;
    using ToolStyle = CanvasToolStyle;
    using StyleKey = CanvasStyleKey;
    using WatermarkMode = CanvasWatermarkMode;
    using Handle = CanvasHandle;

    // The document belongs to the editor and must outlive the canvas. The tools' styles and
    // settings are read from `defaults` once, here, and written back on every change.
    explicit EditorCanvasView(EditorDocument& document, UserDefaults& defaults,
                              QWidget* parent = nullptr);
    ~EditorCanvasView() override;

    [[nodiscard]] EditorDocument& document() const { return document_; }
    [[nodiscard]] AnnotationRenderer& renderer() { return renderer_; }
    [[nodiscard]] std::optional<Annotation> selectedAnnotation() const override {
        return document_.selectedAnnotation();
    }

    // --- Tools and styles

    [[nodiscard]] Tool tool() const override { return tool_; }
    // Any tool but select clears the selection; any tool but crop drops the pending crop.
    void setTool(Tool tool);

    // Told about every committed change. The canvas forgets it once `lifetime` is destroyed,
    // so a closing editor is never called.
    void setDelegate(EditorCanvasDelegate* delegate, QObject* lifetime);
    [[nodiscard]] EditorCanvasDelegate* delegate() const;

    [[nodiscard]] bool isRestoringToolDefaults() const {
        return styleStore_.isRestoringToolDefaults();
    }
    [[nodiscard]] const std::map<StyleKey, ToolStyle>& styles() const {
        return styleStore_.styles();
    }
    // The selected mark's style with the select tool, the tool's own otherwise.
    [[nodiscard]] std::optional<StyleKey> currentStyleKey() const;
    [[nodiscard]] ToolStyle currentToolStyle() const override;

    // Change one field of the current style (stored as given, unclamped) and persist it; no
    // mark changes. Nothing happens without a current style key.
    void setStyleColor(const QColor& color) override;
    void setStyleLineWidth(double value) override;
    void setStyleOpacity(double value) override;
    void setStyleCornerRadius(double value) override;
    void setStyleFontSize(double value) override;
    void setStyleFillOpacity(double value) override;
    void setStyleBadgeSize(double value) override;
    void setStyleRegionShape(Annotation::RegionShape shape) override;
    void persistStyle(StyleKey key);

    // The settings every tool shares; each setter saves them all.
    [[nodiscard]] const CanvasToolSettings& toolSettings() const override {
        return styleStore_.settings();
    }
    void setCurrentEmoji(const QString& value);
    void setCurrentEmojiSize(double value);
    void setCurrentTextOrientation(Annotation::TextOrientation value) override;
    void setCurrentMosaicStyle(Annotation::MosaicStyle value) override;
    void setCurrentMosaicIntensity(double value) override;
    void setCurrentMosaicBrushWidth(double value) override;
    void setCurrentWatermarkText(const QString& value) override;
    void setCurrentWatermarkOpacity(double value);
    void setCurrentWatermarkSize(double value);
    void setCurrentWatermarkTiled(bool value) override;
    void setCurrentWatermarkStyle(Annotation::WatermarkStyle value) override;

    // Plain settings that are not stored.
    double currentTextMaxWidth = 320;
    WatermarkMode currentWatermarkMode = WatermarkMode::text;
    QImage currentWatermarkImage;
    QString currentWatermarkImageName;

    // --- Layout and zoom

    [[nodiscard]] bool hasInitialFit() const { return transform_.hasInitialFit(); }
    [[nodiscard]] double zoomScale() const { return transform_.zoomScale(); }
    [[nodiscard]] PanOffset panOffset() const { return transform_.panOffset(); }
    // The scale in force: the zoom once chosen, the fit until then.
    [[nodiscard]] double currentScale() const;
    [[nodiscard]] double fitScale() const;
    // In y-up view points.
    [[nodiscard]] YUpRect imageRect() const;
    [[nodiscard]] double viewScale() const;
    [[nodiscard]] YUpPoint viewPointToDisplay(YUpPoint viewPoint) const;
    [[nodiscard]] YUpPoint displayPointToView(YUpPoint displayPoint) const;
    [[nodiscard]] YUpPoint widgetPointToDisplay(QPointF widgetPoint) const;
    [[nodiscard]] QPointF displayPointToWidget(YUpPoint displayPoint) const;
    [[nodiscard]] PanOffset clampedPanOffset(PanOffset offset, double scale) const;
    // Zooms about `anchor` (y-up view points; the centre when none) so the display pixel
    // under it stays there.
    void setZoom(double scale, std::optional<YUpPoint> anchor = std::nullopt);
    void zoomToFit();
    // Called with the zoom in whole percent.
    std::function<void(int)> onZoomChanged;

    [[nodiscard]] bool isSpaceDown() const { return isSpaceDown_; }
    [[nodiscard]] bool isPanning() const { return isPanning_; }
    void setSpaceDown(bool down);
    void setPanning(bool panning);
    void setPanOffset(PanOffset offset);

    // --- Pointer, keys and typing

    [[nodiscard]] CanvasPointerInteraction& pointer() { return *pointer_; }
    // The top-most mark under the display point (the later in the list wins), or none.
    [[nodiscard]] std::optional<Annotation> hitTestAnnotation(YUpPoint displayPoint) const;
    // The mark's grips in y-up view points.
    [[nodiscard]] std::map<Handle, YUpPoint> handlePoints(const Annotation& mark) const;

    // The in-place text box: on a text or step `mark`, or for a new text at `point` (display
    // pixels).
    void beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point);
    void commitTextEditing();
    void closeTextEditor();
    // The options panel changed colour, opacity or size: the open box shows it at once.
    void restyleTextEditor() override;
    [[nodiscard]] bool isTextEditing() const;
    [[nodiscard]] QPlainTextEdit* textEditor() const;
    [[nodiscard]] QLabel* textHintLabel() const;

    // Removes the selected mark with the select tool, as one undo step. Returns whether the
    // selection named a mark.
    bool deleteSelection();

    // Makes what an Alt-drag drags out; without one, Alt-drags do nothing.
    void setExportDragMaker(CanvasExportDragMaker maker) { exportDragMaker_ = std::move(maker); }
    // Starts the drag-out under the view point (y-up); the gesture ends when the drag returns.
    void beginExportDrag(YUpPoint viewPoint);
    // Runs the system drag offering `actions`; tests put a stand-in here, as the real one waits
    // for the mouse.
    std::function<void(QDrag&, Qt::DropActions actions)> runExportDrag;

    // --- Drawing

    // A new mark styled from the current tool and the global settings.
    [[nodiscard]] Annotation makeAnnotation(Annotation::Kind kind, YUpPoint start,
                                            YUpPoint end) const;
    [[nodiscard]] const CanvasDrawState& drawState() const { return drawState_; }
    // The gesture's mark changed: repaints only where the old and new previews lie.
    void setDrawState(const CanvasDrawState& state);
    [[nodiscard]] std::optional<Annotation> previewAnnotation() const;
    [[nodiscard]] std::map<Handle, YUpPoint> cropHandlePositions(const YUpRect& crop) const;
    [[nodiscard]] std::optional<Handle> cropHandleAt(YUpPoint viewPoint) const;

    // --- Commands on the selected mark (no delegate call: the caller refreshes itself)

    void setSelectedColor(const QColor& color) override;
    void setSelectedOpacity(double value) override;
    void setSelectedFillOpacity(double value) override;
    void setSelectedCornerRadius(double value) override;
    void setSelectedTextOrientation(Annotation::TextOrientation value) override;
    void setSelectedRegionShape(Annotation::RegionShape value) override;
    void setSelectedMosaicStyle(Annotation::MosaicStyle value) override;
    void setSelectedMosaicIntensity(double value) override;
    void setSelectedMosaicBrushWidth(double value) override;
    // A watermark keeps its size in fontSize, its opacity in fillOpacity, its turn in angle.
    void setSelectedWatermarkSize(double value) override;
    void setSelectedWatermarkOpacity(double value) override;
    void setSelectedWatermarkAngle(double value) override;
    void updateSelectedAnnotation(const std::function<void(Annotation&)>& change) override;
    void moveSelectedLayer(int offset);
    void bringSelectedToFront();
    void sendSelectedToBack();

    // --- Watermarks, overlays and the pending crop (each tells the delegate when it changes)

    // At `point` (display pixels) or the centre; a tiled watermark covers the whole image.
    void addWatermark(std::optional<YUpPoint> point = std::nullopt);
    void removeAllWatermarks();
    void addPrivacyMosaics(const QList<YUpRect>& rects);
    // The identifiers of the overlays added, in line order.
    QList<QUuid> addTranslationOverlays(const QList<OCRTranslatedLine>& lines);
    void removeAnnotations(const QList<QUuid>& ids);

    // The crop rectangle being edited, in display pixels, apart from the document's own crop
    // until it is applied.
    [[nodiscard]] std::optional<YUpRect> pendingCrop() const { return pendingCrop_; }
    void setPendingCrop(std::optional<YUpRect> rect);
    void clearCropState();
    void applyPendingCrop();
    // What the user sees but has not confirmed: the text being typed and a drawn crop. Every
    // output (copy, save, pin, hand-over) takes it first, so the result is what is on screen.
    // Returns whether a crop was applied.
    bool commitPendingEdits();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class CanvasPointerInteraction;
    friend class CanvasTextEditor;

    // Whether the press was used up in ending the text box being typed.
    bool pressFinishesTyping(QMouseEvent* event);
    void toolDidChange();
    // Space let go unseen (a dialog or another window took the keyboard) must not stay down.
    void releaseSpace();
    void notifyZoomChanged();
    void notifyDelegate();
    // Redraws, and tells the delegate too when `changed`.
    void commandDone(bool changed);
    void updateCursor();
    // Runs `change` on the selected mark with the select tool; one undo step when it changed.
    void restyleSelected(const std::function<void(Annotation&)>& change);
    // The mark a drag is moving or reshaping, drawn above the others until the release.
    [[nodiscard]] std::optional<Annotation> liftedAnnotation() const;
    [[nodiscard]] QRect previewDamage(const std::optional<Annotation>& preview) const;
    // The picture with every committed mark as the view shows it now, from the cache when
    // nothing it depends on has changed.
    const QImage& compositeView();
    void paintSelection(QPainter& painter);

    EditorDocument& document_;
    AnnotationRenderer renderer_;
    CanvasStyleStore styleStore_;
    CanvasViewTransform transform_;
    CanvasCommands commands_;
    Tool tool_ = Tool::rectangle;
    EditorCanvasDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateLifetime_;
    CanvasDrawState drawState_;
    bool isSpaceDown_ = false;
    bool isPanning_ = false;
    std::optional<YUpRect> pendingCrop_;
    std::unique_ptr<CanvasPixmaps> pixmaps_;
    std::unique_ptr<CanvasComposite> composite_;
    std::unique_ptr<CanvasPointerInteraction> pointer_;
    CanvasTextEditor* textEditor_ = nullptr; // a child object
    CanvasExportDragMaker exportDragMaker_;
};
