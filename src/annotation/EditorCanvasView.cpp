#include "annotation/EditorCanvasView.h"

#include "annotation/CanvasComposite.h"
#include "annotation/CanvasPixmaps.h"
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/CanvasTextEditor.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// Canvases alive in the process: when the last one goes, the heap gives its image buffers back.
int liveCanvases = 0;

// One wheel notch is 120 eighths of a degree; it zooms like ten steps of a touchpad's scroll.
constexpr double zoomStepsPerNotch = 10;
constexpr double zoomFactorPerStep = 1.012;
// How far one wheel notch pans, in view points.
constexpr double panPointsPerNotch = 48;

} // namespace

EditorCanvasView::EditorCanvasView(EditorDocument& document, UserDefaults& defaults,
                                   QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_defaults(defaults)
    , m_pixmaps(std::make_unique<CanvasPixmaps>())
    , m_composite(std::make_unique<CanvasComposite>())
    , m_pointer(std::make_unique<CanvasPointerInteraction>(*this))
    , m_textEditor(new CanvasTextEditor(*this)) {
    ++liveCanvases;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    // Loading only reads: nothing is written back while the stored values come in.
    CanvasStoredTools stored = loadCanvasTools(m_defaults);
    m_styles = std::move(stored.styles);
    m_settings = stored.settings;
    m_isRestoringToolDefaults = false;
    updateCursor();
}

EditorCanvasView::~EditorCanvasView() {
    // Typing left open when the editor closes is dropped, before the box's focus can move.
    m_textEditor->closeTextEditor();
    // The document and the editor around the canvas go after it: give the memory back once
    // the event loop has finished closing them.
    if (--liveCanvases == 0)
        releaseFreeMemoryLater();
}

// --- Tools and styles

void EditorCanvasView::setTool(Tool tool) {
    m_tool = tool;
    toolDidChange();
}

void EditorCanvasView::toolDidChange() {
    if (m_tool != Tool::select)
        m_document.setSelectedID(std::nullopt);
    if (m_tool != Tool::crop)
        clearCropState();
    update();
}

void EditorCanvasView::setDelegate(EditorCanvasDelegate* delegate, QObject* lifetime) {
    m_delegate = delegate;
    m_delegateLifetime = lifetime;
}

EditorCanvasDelegate* EditorCanvasView::delegate() const {
    return m_delegateLifetime ? m_delegate : nullptr;
}

void EditorCanvasView::notifyDelegate() {
    if (EditorCanvasDelegate* target = delegate())
        target->canvasDidChange(*this);
}

std::optional<CanvasStyleKey> EditorCanvasView::currentStyleKey() const {
    if (m_tool != Tool::select)
        return styleKeyFor(m_tool);
    const std::optional<Annotation> selected = m_document.selectedAnnotation();
    return selected ? styleKeyFor(selected->kind()) : std::nullopt;
}

CanvasToolStyle EditorCanvasView::currentToolStyle() const {
    const std::optional<StyleKey> key = currentStyleKey();
    if (!key)
        return {};
    const auto found = m_styles.find(*key);
    return found == m_styles.end() ? ToolStyle{} : found->second;
}

template <typename Value>
void EditorCanvasView::setStyleField(Value ToolStyle::*field, const Value& value) {
    const std::optional<StyleKey> key = currentStyleKey();
    if (!key)
        return;
    ToolStyle style = currentToolStyle();
    style.*field = value;
    m_styles[*key] = style;
    persistStyle(*key);
}

void EditorCanvasView::setStyleColor(const QColor& color) {
    setStyleField(&ToolStyle::color, color);
}
void EditorCanvasView::setStyleLineWidth(double value) {
    setStyleField(&ToolStyle::lineWidth, value);
}
void EditorCanvasView::setStyleOpacity(double value) {
    setStyleField(&ToolStyle::opacity, value);
}
void EditorCanvasView::setStyleCornerRadius(double value) {
    setStyleField(&ToolStyle::cornerRadius, value);
}
void EditorCanvasView::setStyleFontSize(double value) {
    setStyleField(&ToolStyle::fontSize, value);
}
void EditorCanvasView::setStyleFillOpacity(double value) {
    setStyleField(&ToolStyle::fillOpacity, value);
}
void EditorCanvasView::setStyleBadgeSize(double value) {
    setStyleField(&ToolStyle::badgeSize, value);
}
void EditorCanvasView::setStyleRegionShape(Annotation::RegionShape shape) {
    setStyleField(&ToolStyle::regionShape, shape);
}

void EditorCanvasView::persistStyle(StyleKey key) {
    const auto found = m_styles.find(key);
    if (m_isRestoringToolDefaults || found == m_styles.end())
        return;
    storeToolStyle(m_defaults, key, found->second);
}

template <typename Value>
void EditorCanvasView::setSetting(Value CanvasToolSettings::*field, const Value& value) {
    m_settings.*field = value;
    saveToolSettings();
}

void EditorCanvasView::setCurrentEmoji(const QString& value) {
    setSetting(&CanvasToolSettings::emoji, value);
}
void EditorCanvasView::setCurrentEmojiSize(double value) {
    setSetting(&CanvasToolSettings::emojiSize, value);
}
void EditorCanvasView::setCurrentTextOrientation(Annotation::TextOrientation value) {
    setSetting(&CanvasToolSettings::textOrientation, value);
}
void EditorCanvasView::setCurrentDimOpacity(double value) {
    setSetting(&CanvasToolSettings::dimOpacity, value);
}
void EditorCanvasView::setCurrentMosaicStyle(Annotation::MosaicStyle value) {
    setSetting(&CanvasToolSettings::mosaicStyle, value);
}
void EditorCanvasView::setCurrentMosaicIntensity(double value) {
    setSetting(&CanvasToolSettings::mosaicIntensity, value);
}
void EditorCanvasView::setCurrentMosaicBrushWidth(double value) {
    setSetting(&CanvasToolSettings::mosaicBrushWidth, value);
}
void EditorCanvasView::setCurrentWatermarkText(const QString& value) {
    setSetting(&CanvasToolSettings::watermarkText, value);
}
void EditorCanvasView::setCurrentWatermarkOpacity(double value) {
    setSetting(&CanvasToolSettings::watermarkOpacity, value);
}
void EditorCanvasView::setCurrentWatermarkAngle(double value) {
    setSetting(&CanvasToolSettings::watermarkAngle, value);
}
void EditorCanvasView::setCurrentWatermarkSize(double value) {
    setSetting(&CanvasToolSettings::watermarkSize, value);
}
void EditorCanvasView::setCurrentWatermarkColor(const QColor& value) {
    setSetting(&CanvasToolSettings::watermarkColor, value);
}
void EditorCanvasView::setCurrentWatermarkTiled(bool value) {
    setSetting(&CanvasToolSettings::watermarkTiled, value);
}
void EditorCanvasView::setCurrentWatermarkStyle(Annotation::WatermarkStyle value) {
    setSetting(&CanvasToolSettings::watermarkStyle, value);
}

void EditorCanvasView::saveToolSettings() {
    if (!m_isRestoringToolDefaults)
        storeToolSettings(m_defaults, m_settings);
}

// --- Layout and zoom

QSizeF EditorCanvasView::viewSize() const {
    return QSizeF(size());
}

double EditorCanvasView::fitScale() const {
    return canvasgeometry::fitScale(m_document.displaySize(), viewSize());
}

double EditorCanvasView::currentScale() const {
    return m_hasInitialFit ? m_zoomScale : fitScale();
}

YUpRect EditorCanvasView::imageRect() const {
    return canvasgeometry::imageRect(m_document.displaySize(), viewSize(), currentScale(),
                                     m_panOffset);
}

double EditorCanvasView::viewScale() const {
    const double width = m_document.displaySize().width();
    return width > 0 ? imageRect().width() / width : 1;
}

YUpPoint EditorCanvasView::viewPointToDisplay(YUpPoint viewPoint) const {
    return canvasgeometry::viewPointToDisplay(viewPoint, imageRect(), m_document.displaySize());
}

YUpPoint EditorCanvasView::displayPointToView(YUpPoint displayPoint) const {
    return canvasgeometry::displayPointToView(displayPoint, imageRect(), m_document.displaySize());
}

YUpPoint EditorCanvasView::widgetPointToDisplay(QPointF widgetPoint) const {
    return viewPointToDisplay(canvasgeometry::widgetToView(widgetPoint, height()));
}

QPointF EditorCanvasView::displayPointToWidget(YUpPoint displayPoint) const {
    return canvasgeometry::viewToWidget(displayPointToView(displayPoint), height());
}

PanOffset EditorCanvasView::clampedPanOffset(PanOffset offset, double scale) const {
    return canvasgeometry::clampedPanOffset(offset, scale, m_document.displaySize(), viewSize());
}

void EditorCanvasView::setZoom(double scale, std::optional<YUpPoint> anchor) {
    const YUpPoint anchorPoint = anchor.value_or(YUpPoint{width() / 2.0, height() / 2.0});
    const YUpPoint displayAnchor = viewPointToDisplay(anchorPoint);
    m_hasInitialFit = true;
    if (!std::isfinite(scale))
        return;
    const double clamped = canvasgeometry::clampedZoom(scale, fitScale());
    if (std::abs(clamped - m_zoomScale) <= 0.0001)
        return;
    m_zoomScale = clamped;
    const YUpPoint moved = displayPointToView(displayAnchor);
    m_panOffset.width += anchorPoint.x - moved.x;
    m_panOffset.height += anchorPoint.y - moved.y;
    m_panOffset = clampedPanOffset(m_panOffset, m_zoomScale);
    update();
    notifyZoomChanged();
}

void EditorCanvasView::zoomToFit() {
    if (width() <= 0 || height() <= 0)
        return;
    m_hasInitialFit = true;
    m_zoomScale = fitScale();
    m_panOffset = {};
    update();
    notifyZoomChanged();
}

void EditorCanvasView::notifyZoomChanged() {
    if (onZoomChanged)
        onZoomChanged(canvasgeometry::zoomPercent(currentScale()));
}

void EditorCanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_hasInitialFit) {
        const PanOffset clamped = clampedPanOffset(m_panOffset, m_zoomScale);
        if (clamped != m_panOffset)
            m_panOffset = clamped;
    } else if (width() > 0 && height() > 0) {
        m_hasInitialFit = true;
        m_zoomScale = fitScale();
        m_panOffset = {};
        notifyZoomChanged();
    }
}

void EditorCanvasView::wheelEvent(QWheelEvent* event) {
    event->accept();
    const bool touchpad = !event->pixelDelta().isNull();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // A touchpad's pixels zoom smoothly; a mouse notch zooms in one step of ten.
        const double dy = touchpad ? event->pixelDelta().y()
                                   : event->angleDelta().y() / 120.0 * zoomStepsPerNotch;
        if (std::abs(dy) > 0.01)
            setZoom(currentScale() * std::pow(zoomFactorPerStep, dy),
                    canvasgeometry::widgetToView(event->position(), height()));
        return;
    }
    if (!m_hasInitialFit)
        return;
    const QPointF delta = touchpad ? QPointF(event->pixelDelta())
                                   : QPointF(event->angleDelta()) / 120.0 * panPointsPerNotch;
    if (std::abs(delta.x()) <= 0.01 && std::abs(delta.y()) <= 0.01)
        return;
    // The picture follows the wheel as a scrolled page does: wheel up shows what lies above.
    m_panOffset = clampedPanOffset({m_panOffset.width + delta.x(), m_panOffset.height - delta.y()},
                                   m_zoomScale);
    update();
}

bool EditorCanvasView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            setZoom(currentScale() * (1 + gesture->value()),
                    canvasgeometry::widgetToView(gesture->position(), height()));
            return true;
        }
    }
    return QWidget::event(event);
}

void EditorCanvasView::setSpaceDown(bool down) {
    m_isSpaceDown = down;
    updateCursor();
}

void EditorCanvasView::setPanning(bool panning) {
    m_isPanning = panning;
    updateCursor();
}

void EditorCanvasView::updateCursor() {
    setCursor(m_isPanning     ? Qt::ClosedHandCursor
              : m_isSpaceDown ? Qt::OpenHandCursor
                              : Qt::ArrowCursor);
}
