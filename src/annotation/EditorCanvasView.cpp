// The canvas's state and commands: tools, styles, zoom, typing, the marks it adds and removes
// and the pending crop. Its events and painting are in EditorCanvasEvents.cpp.
#include "annotation/EditorCanvasView.h"

#include "annotation/CanvasComposite.h"
#include "annotation/CanvasPixmaps.h"
#include "annotation/CanvasPointerInteraction.h"
#include "annotation/CanvasTextEditor.h"
#include "platform/ProcessMemory.h"

namespace {

// Canvases alive in the process: when the last one goes, the heap gives its image buffers back.
int liveCanvases = 0;

} // namespace

// Members are built in the order the header declares them, so pointer_ and textEditor_, which
// receive the view itself, come after the document, styles, transform and commands they can reach
// through it. Anything those two helpers use while being constructed must stay declared above
// them. The transform gets the size as a callable, so it reads the widget's present size at each
// call and needs no update on resize.
EditorCanvasView::EditorCanvasView(EditorDocument& document, UserDefaults& defaults,
                                   QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , styleStore_(defaults)
    , transform_(document, [this] { return QSizeF(size()); })
    , commands_(document)
    , pixmaps_(std::make_unique<CanvasPixmaps>())
    , composite_(std::make_unique<CanvasComposite>())
    , pointer_(std::make_unique<CanvasPointerInteraction>(*this))
    , textEditor_(new CanvasTextEditor(*this)) {
    ++liveCanvases;
    // Qt no longer erases the background before a paint, so paintEvent has to cover every pixel of
    // the exposed area itself, or stale content shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Key presses reach the canvas only while it has focus; this policy lets both Tab and a click
    // give it.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    updateCursor();
}

// Defined here because the unique_ptr members need the full types that the header only
// forward-declares. The text editor is a child object, which Qt deletes in the base class
// destructor after this class's members are gone, so it is closed by hand while they still exist.
EditorCanvasView::~EditorCanvasView() {
    // Typing left open when the editor closes is dropped, before the box's focus can move.
    textEditor_->closeTextEditor();
    // The document and the editor around the canvas go after it: give the memory back once
    // the event loop has finished closing them.
    if (--liveCanvases == 0)
        releaseFreeMemoryLater();
}

// --- Tools and styles

void EditorCanvasView::setTool(Tool tool) {
    // The tool must be stored first, as toolDidChange decides from tool_ what to drop.
    tool_ = tool;
    toolDidChange();
}

// The two tests are independent. Choosing rectangle drops both the selection and the pending crop,
// select keeps the selection but drops the crop, and crop keeps the crop but drops the selection.
// The delegate is not told.
void EditorCanvasView::toolDidChange() {
    if (tool_ != Tool::select)
        document_.setSelectedID(std::nullopt);
    if (tool_ != Tool::crop)
        clearCropState();
    update();
}

// The raw pointer is usable only while `lifetime` exists, so a null `lifetime` leaves the canvas
// without a delegate, whatever the first argument is.
void EditorCanvasView::setDelegate(EditorCanvasDelegate* delegate, QObject* lifetime) {
    delegate_ = delegate;
    delegateLifetime_ = lifetime;
}

// The QPointer turns null by itself when its object is destroyed, while delegate_ keeps the old
// address. Read the delegate through here and not from the field.
EditorCanvasDelegate* EditorCanvasView::delegate() const {
    return delegateLifetime_ ? delegate_ : nullptr;
}

void EditorCanvasView::notifyDelegate() {
    if (EditorCanvasDelegate* target = delegate())
        target->canvasDidChange(*this);
}

// With false nothing happens at all, neither a repaint nor a call. Commands can therefore pass
// their result straight in.
void EditorCanvasView::commandDone(bool changed) {
    if (!changed)
        return;
    // This only schedules the paint, so the delegate normally hears of the change before it is
    // drawn.
    update();
    notifyDelegate();
}

// Empty when the select tool is active and nothing is selected. With a mark selected, the key
// comes from its kind, so the style setters then edit the stored style for that kind.
std::optional<CanvasStyleKey> EditorCanvasView::currentStyleKey() const {
    if (tool_ != Tool::select)
        return styleKeyFor(tool_);
    const std::optional<Annotation> selected = document_.selectedAnnotation();
    return selected ? styleKeyFor(selected->kind()) : std::nullopt;
}

CanvasToolStyle EditorCanvasView::currentToolStyle() const {
    return styleStore_.style(currentStyleKey());
}

// The member pointer names the field to change, and the key is worked out afresh on each call. The
// selected mark keeps its look until setSelectedColor is called as well; the other style setters
// work the same way.
void EditorCanvasView::setStyleColor(const QColor& color) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::color, color);
}
void EditorCanvasView::setStyleLineWidth(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::lineWidth, value);
}
void EditorCanvasView::setStyleOpacity(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::opacity, value);
}
void EditorCanvasView::setStyleCornerRadius(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::cornerRadius, value);
}
void EditorCanvasView::setStyleFontSize(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::fontSize, value);
}
void EditorCanvasView::setStyleFillOpacity(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::fillOpacity, value);
}
void EditorCanvasView::setStyleBadgeSize(double value) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::badgeSize, value);
}
void EditorCanvasView::setStyleRegionShape(Annotation::RegionShape shape) {
    styleStore_.setStyleField(currentStyleKey(), &ToolStyle::regionShape, shape);
}
void EditorCanvasView::persistStyle(StyleKey key) {
    styleStore_.persistStyle(key);
}

// Settings have no style key, so unlike the style setters these work whatever the tool or
// selection.
void EditorCanvasView::setCurrentEmoji(const QString& value) {
    styleStore_.setSetting(&CanvasToolSettings::emoji, value);
}
void EditorCanvasView::setCurrentEmojiSize(double value) {
    styleStore_.setSetting(&CanvasToolSettings::emojiSize, value);
}
void EditorCanvasView::setCurrentTextOrientation(Annotation::TextOrientation value) {
    styleStore_.setSetting(&CanvasToolSettings::textOrientation, value);
}
void EditorCanvasView::setCurrentMosaicStyle(Annotation::MosaicStyle value) {
    styleStore_.setSetting(&CanvasToolSettings::mosaicStyle, value);
}
void EditorCanvasView::setCurrentMosaicIntensity(double value) {
    styleStore_.setSetting(&CanvasToolSettings::mosaicIntensity, value);
}
void EditorCanvasView::setCurrentMosaicBrushWidth(double value) {
    styleStore_.setSetting(&CanvasToolSettings::mosaicBrushWidth, value);
}
void EditorCanvasView::setCurrentWatermarkText(const QString& value) {
    styleStore_.setSetting(&CanvasToolSettings::watermarkText, value);
}
void EditorCanvasView::setCurrentWatermarkOpacity(double value) {
    styleStore_.setSetting(&CanvasToolSettings::watermarkOpacity, value);
}
void EditorCanvasView::setCurrentWatermarkSize(double value) {
    styleStore_.setSetting(&CanvasToolSettings::watermarkSize, value);
}
void EditorCanvasView::setCurrentWatermarkTiled(bool value) {
    styleStore_.setSetting(&CanvasToolSettings::watermarkTiled, value);
}
void EditorCanvasView::setCurrentWatermarkStyle(Annotation::WatermarkStyle value) {
    styleStore_.setSetting(&CanvasToolSettings::watermarkStyle, value);
}

Annotation EditorCanvasView::makeAnnotation(Annotation::Kind kind, YUpPoint start,
                                            YUpPoint end) const {
    // The style follows the current tool or selection, not `kind`, so the two should match. The
    // result is a loose value: the document is untouched until a command adds it.
    return styledAnnotation(kind, start, end, currentToolStyle(), toolSettings(),
                            currentTextMaxWidth);
}

// --- Layout and zoom

double EditorCanvasView::currentScale() const {
    return transform_.currentScale();
}
double EditorCanvasView::fitScale() const {
    return transform_.fitScale();
}
YUpRect EditorCanvasView::imageRect() const {
    return transform_.imageRect();
}
double EditorCanvasView::viewScale() const {
    return transform_.viewScale();
}
YUpPoint EditorCanvasView::viewPointToDisplay(YUpPoint viewPoint) const {
    return transform_.viewPointToDisplay(viewPoint);
}
YUpPoint EditorCanvasView::displayPointToView(YUpPoint displayPoint) const {
    return transform_.displayPointToView(displayPoint);
}
YUpPoint EditorCanvasView::widgetPointToDisplay(QPointF widgetPoint) const {
    return transform_.widgetPointToDisplay(widgetPoint);
}
QPointF EditorCanvasView::displayPointToWidget(YUpPoint displayPoint) const {
    return transform_.displayPointToWidget(displayPoint);
}
PanOffset EditorCanvasView::clampedPanOffset(PanOffset offset, double scale) const {
    return transform_.clampedPanOffset(offset, scale);
}

// A false result from the transform means no repaint and no callback. The callback reports the
// scale the transform settled on, which is read back and not taken from `scale`.
void EditorCanvasView::setZoom(double scale, std::optional<YUpPoint> anchor) {
    if (!transform_.setZoom(scale, anchor))
        return;
    update();
    notifyZoomChanged();
}

void EditorCanvasView::zoomToFit() {
    if (!transform_.zoomToFit())
        return;
    update();
    notifyZoomChanged();
}

void EditorCanvasView::notifyZoomChanged() {
    // Calling an empty std::function throws, and nobody is obliged to set this one.
    if (onZoomChanged)
        onZoomChanged(CanvasGeometry::zoomPercent(currentScale()));
}

// Panning leaves the scale alone, so only a repaint follows and no zoom callback.
void EditorCanvasView::setPanOffset(PanOffset offset) {
    if (transform_.setPanOffset(offset))
        update();
}

void EditorCanvasView::setSpaceDown(bool down) {
    isSpaceDown_ = down;
    updateCursor();
}

void EditorCanvasView::setPanning(bool panning) {
    isPanning_ = panning;
    updateCursor();
}

void EditorCanvasView::updateCursor() {
    // Panning outranks Space. With both set the hand is closed; when panning ends with Space still
    // down it opens, and the arrow returns once Space is released.
    setCursor(isPanning_     ? Qt::ClosedHandCursor
              : isSpaceDown_ ? Qt::OpenHandCursor
                             : Qt::ArrowCursor);
}

// --- Typing

void EditorCanvasView::beginTextEditing(const std::optional<Annotation>& mark, YUpPoint point) {
    textEditor_->beginTextEditing(mark, point);
}
void EditorCanvasView::commitTextEditing() {
    textEditor_->commitTextEditing();
}
void EditorCanvasView::closeTextEditor() {
    textEditor_->closeTextEditor();
}
void EditorCanvasView::restyleTextEditor() {
    textEditor_->restyleTextEditor();
}
bool EditorCanvasView::isTextEditing() const {
    return textEditor_->isOpen();
}
QPlainTextEdit* EditorCanvasView::textEditor() const {
    return textEditor_->textEditor();
}
QLabel* EditorCanvasView::textHintLabel() const {
    return textEditor_->hintLabel();
}

// --- Commands

bool EditorCanvasView::deleteSelection() {
    // The tool is tested first, so with any other tool the delete command never runs and the
    // document stays as it was.
    if (tool_ != Tool::select || !commands_.deleteSelected())
        return false;
    commandDone(true);
    return true;
}

void EditorCanvasView::restyleSelected(const std::function<void(Annotation&)>& change) {
    // No delegate call: the options panel that asked refreshes itself.
    if (tool_ == Tool::select && commands_.restyleSelected(change))
        update();
}

void EditorCanvasView::setSelectedColor(const QColor& color) {
    // These lambdas capture by reference, so the command must run them before it returns and must
    // not keep them.
    restyleSelected([&](Annotation& mark) { mark.setColor(color); });
}
void EditorCanvasView::setSelectedOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setOpacity(value); });
}
void EditorCanvasView::setSelectedFillOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFillOpacity(value); });
}
void EditorCanvasView::setSelectedCornerRadius(double value) {
    restyleSelected([&](Annotation& mark) { mark.setCornerRadius(value); });
}
void EditorCanvasView::setSelectedTextOrientation(Annotation::TextOrientation value) {
    restyleSelected([&](Annotation& mark) { mark.setTextOrientation(value); });
}
void EditorCanvasView::setSelectedRegionShape(Annotation::RegionShape value) {
    restyleSelected([&](Annotation& mark) { mark.setRegionShape(value); });
}
void EditorCanvasView::setSelectedMosaicStyle(Annotation::MosaicStyle value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicStyle(value); });
}
void EditorCanvasView::setSelectedMosaicIntensity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicIntensity(value); });
}
void EditorCanvasView::setSelectedMosaicBrushWidth(double value) {
    restyleSelected([&](Annotation& mark) { mark.setMosaicBrushWidth(value); });
}
void EditorCanvasView::setSelectedWatermarkSize(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFontSize(value); });
}
// Writes the same field as setSelectedFillOpacity, so on a watermark the two setters are
// interchangeable.
void EditorCanvasView::setSelectedWatermarkOpacity(double value) {
    restyleSelected([&](Annotation& mark) { mark.setFillOpacity(value); });
}
void EditorCanvasView::setSelectedWatermarkAngle(double value) {
    restyleSelected([&](Annotation& mark) { mark.setAngle(value); });
}
void EditorCanvasView::updateSelectedAnnotation(const std::function<void(Annotation&)>& change) {
    restyleSelected(change);
}

// The layer commands do not test the tool as restyleSelected does; they rely on setTool clearing
// the selection for every tool but select.
void EditorCanvasView::moveSelectedLayer(int offset) {
    if (commands_.moveSelectedLayer(offset))
        update();
}
void EditorCanvasView::bringSelectedToFront() {
    if (commands_.bringSelectedToFront())
        update();
}
void EditorCanvasView::sendSelectedToBack() {
    if (commands_.sendSelectedToBack())
        update();
}

void EditorCanvasView::addWatermark(std::optional<YUpPoint> point) {
    const std::optional<Annotation> watermark =
        makeWatermark(toolSettings(), currentWatermarkMode, currentWatermarkImage, point,
                      document_.displaySize());
    // No watermark may come back from the factory; the test then skips the add and commandDone
    // receives false.
    commandDone(watermark && commands_.add(*watermark));
}
void EditorCanvasView::removeAllWatermarks() {
    commandDone(commands_.removeAllWatermarks());
}
void EditorCanvasView::addPrivacyMosaics(const QList<YUpRect>& rects) {
    commandDone(commands_.addPrivacyMosaics(rects));
}
void EditorCanvasView::removeAnnotations(const QList<QUuid>& ids) {
    commandDone(commands_.removeAnnotations(ids));
}

QList<QUuid> EditorCanvasView::addTranslationOverlays(const QList<OCRTranslatedLine>& lines) {
    const QList<QUuid> added = commands_.addTranslationOverlays(lines);
    if (added.isEmpty())
        return added;
    // Switching to select keeps any selection but drops a pending crop. It comes before
    // commandDone so that the delegate already sees the new tool. When no overlay was added, the
    // tool stays unchanged.
    setTool(Tool::select);
    commandDone(true);
    return added;
}

// --- The pending crop

void EditorCanvasView::setPendingCrop(std::optional<YUpRect> rect) {
    pendingCrop_ = rect;
    update();
}

// Does not repaint, unlike setPendingCrop with an empty value; toolDidChange and applyPendingCrop
// schedule the repaint themselves.
void EditorCanvasView::clearCropState() {
    pendingCrop_.reset();
}

bool EditorCanvasView::commitPendingEdits() {
    // Typing is committed before the crop changes the document and the zoom under the open box.
    // The return value does not reveal whether any text was committed.
    commitTextEditing();
    if (!pendingCrop_)
        return false;
    applyPendingCrop();
    return true;
}

void EditorCanvasView::applyPendingCrop() {
    if (!pendingCrop_)
        return;
    // The rectangle is read before clearCropState empties it, and the fit comes after the crop so
    // that it is worked out for the cropped document.
    document_.applyCrop(*pendingCrop_);
    clearCropState();
    zoomToFit();
    // Needed even after zoomToFit, which does nothing when the transform reports no change and
    // never calls the delegate.
    commandDone(true);
}
