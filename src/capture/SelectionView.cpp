/*
 * Setters and pointer handlers follow one path: the call or event changes interaction_, refresh
 * derives a new SelectionScene from it, and Qt later calls paintEvent for the area that differs.
 * scene_ is what the painter draws, so a change to interaction_ without a refresh stays off the
 * screen. The toolbar is built when first needed, and its choices leave through report, the same
 * exit that keys and double clicks use. Pointer positions are worked out to the device pixel
 * before the interaction sees them.
 */
#include "capture/SelectionView.h"

#include "editor/toolbar/ModernToolbar.h"
#include "platform/PointerPixels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

// Only the size of bounds reaches the interaction and the painter, so both count from (0, 0)
// whatever position the rectangle has.
SelectionView::SelectionView(QImage screenshot, const QRectF& bounds, QWidget* parent)
    : QWidget(parent)
    , interaction_(QRectF(QPointF(0, 0), bounds.size()))
    , painter_(std::move(screenshot), bounds.size()) {
    // Rounds outward to whole points: a height of 720.5 gives a widget 721 high, so no strip at
    // the edge stays uncovered.
    setGeometry(bounds.toAlignedRect());
    // Without tracking, Qt sends moves only while a button is down, and hovering would highlight
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    // Every pixel is painted from the composed screenshot.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The first refresh compares against this scene, so it has to be in place before any change
    // arrives.
    scene_ = SelectionScene::of(interaction_, isDormant_, selectionLabelFont());
    followPointerPixels();
}

SelectionView::~SelectionView() = default;

void SelectionView::setWindows(QList<WindowCandidate> windows) {
    interaction_.setWindows(std::move(windows));
    refresh();
}

// Going dormant hides the toolbar, but waking does not show it again; that is left to a later
// press or release that calls showToolbar.
void SelectionView::setDormant(bool dormant) {
    isDormant_ = dormant;
    if (dormant)
        hideToolbar();
    refresh();
}

void SelectionView::setSelection(const QRectF& rect) {
    interaction_.setSelection(rect);
    refresh();
}

void SelectionView::hideToolbar() {
    if (toolbar_)
        toolbar_->hide();
}

void SelectionView::paintInto(QPainter& painter, const QRegion& exposed) {
    // The ratio can change while the widget lives, so it is read again at each paint.
    painter_.prepare(devicePixelRatioF());
    painter_.paint(painter, exposed, scene_);
}

void SelectionView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintInto(painter, event->region());
}

void SelectionView::refresh() {
    SelectionScene next = SelectionScene::of(interaction_, isDormant_, selectionLabelFont());
    // The region is taken while scene_ still holds the old state; replacing scene_ first would
    // leave no difference to repaint. update only queues the area, so several refreshes in a row
    // can end in one paint of the newest scene.
    update(SelectionScene::changedRegion(scene_, next, interaction_.bounds()));
    scene_ = std::move(next);
}

void SelectionView::mouseMoveEvent(QMouseEvent* event) {
    if (isDormant_)
        return;
    const QPointF p = exactPosition(*event);
    // A false answer from drag or hover ends the move without building a scene. While a new
    // rectangle is being drawn the toolbar is left alone; it is placed when the release commits
    // the selection.
    if (interaction_.isDragging()) {
        if (!interaction_.drag(p))
            return;
        if (interaction_.dragMode() != SelectionInteraction::DragMode::create)
            positionToolbar();
    } else if (!interaction_.hover(p)) {
        return;
    }
    refresh();
}

void SelectionView::mousePressEvent(QMouseEvent* event) {
    handlePress(event, false);
}

void SelectionView::mouseDoubleClickEvent(QMouseEvent* event) {
    handlePress(event, true);
}

void SelectionView::handlePress(QMouseEvent* event, bool doubleClick) {
    if (isDormant_ || event->button() != Qt::LeftButton)
        return;
    // One device pixel in points, 0.5 at a ratio of 2; set at each press because the ratio may
    // have changed since the last one.
    interaction_.setPixelSize(1.0 / devicePixelRatioF());
    // Read before press, which may itself finalize the selection; afterwards the two cases could
    // not be told apart.
    const bool wasFinalized = interaction_.isFinalized();
    const std::optional<QRectF> reported = interaction_.press(exactPosition(*event), doubleClick);
    if (reported && !wasFinalized)
        showToolbar();
    // The scene is brought up to date before the report, so whoever receives the action finds the
    // view in its new state.
    refresh();
    if (reported)
        report(SelectionAction::withRect(SelectionAction::Kind::doubleClick, *reported));
}

QPointF SelectionView::exactPosition(const QMouseEvent& event) const {
    const QScreen* screen = this->screen();
    if (!screen)
        return event.position();
    // Qt keeps a screen's origin in device pixels and scales only what lies beyond it.
    const QPointF screenOrigin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // On a screen at (1920, 0) with a ratio of 2, a view at (1930, 20) starts at 1920 + 10 × 2 =
    // 1940 and 0 + 20 × 2 = 40 in device pixels.
    const QPointF viewOrigin = screenOrigin + (mapToGlobal(QPointF(0, 0)) - screenOrigin) * ratio;
    return exactPointerPosition(event.position(), pointerPixelsAt(event.timestamp()), viewOrigin,
                                ratio);
}

void SelectionView::mouseReleaseEvent(QMouseEvent* event) {
    if (isDormant_ || event->button() != Qt::LeftButton)
        return;
    switch (interaction_.release()) {
    case SelectionInteraction::ReleaseResult::none:
        return;
    case SelectionInteraction::ReleaseResult::committed:
        showToolbar();
        break;
    case SelectionInteraction::ReleaseResult::discarded:
        hideToolbar();
        break;
    }
    refresh();
}

void SelectionView::keyPressEvent(QKeyEvent* event) {
    // The in-place editor owns the keyboard while the overlay is its backdrop.
    if (!isDormant_) {
        if (event->key() == Qt::Key_Escape) {
            report(SelectionAction::cancel());
            return;
        }
        if (event->key() == Qt::Key_Return) {
            // With nothing committed, Return falls through to QWidget, which ignores the key and
            // so lets it travel on to the parent.
            if (const auto committed = interaction_.committedSelection()) {
                report(SelectionAction::withRect(SelectionAction::Kind::check, *committed));
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void SelectionView::report(const SelectionAction& action) {
    if (onAction)
        onAction(action);
}

void SelectionView::reportToolbarAction(int raw) {
    const std::optional<QRectF> selection = interaction_.selection();
    if (!selection)
        return;
    using Kind = SelectionAction::Kind;
    // A raw value that names no action is read as undo, which shares the last branch with the
    // other actions the overlay has no use for, so it reports nothing.
    switch (modernToolbarActionFromRaw(raw).value_or(ModernToolbarAction::undo)) {
    case ModernToolbarAction::saveLocal:
        return report(SelectionAction::withRect(Kind::saveLocal, *selection));
    case ModernToolbarAction::pin:
        return report(SelectionAction::withRect(Kind::pin, *selection));
    case ModernToolbarAction::cancel:
        return report(SelectionAction::cancel());
    case ModernToolbarAction::check:
        return report(SelectionAction::withRect(Kind::check, *selection));
    case ModernToolbarAction::ocr:
        return report(SelectionAction::withRect(Kind::ocr, *selection));
    case ModernToolbarAction::translate:
        return report(SelectionAction::withRect(Kind::translate, *selection));
    case ModernToolbarAction::undo:
    case ModernToolbarAction::redo:
    case ModernToolbarAction::rotateLeft:
    case ModernToolbarAction::rotateRight:
        return;
    }
}

void SelectionView::showToolbar() {
    if (!toolbar_) {
        toolbar_ = new ModernToolbar(ModernToolbarMode::capture, this);
        toolbarSize_ = toolbar_->sizeHint();
        toolbar_->resize(toolbarSize_.toSize());
        // The toolbar is the view's child: its callbacks never outlive the view.
        toolbar_->onTool = [this](EditorCanvasTool tool) {
            // A window reaching past the screen would give the editor pixels that do not exist.
            if (const auto selection = interaction_.selection())
                report(SelectionAction::edit(tool, selection->intersected(interaction_.bounds())));
        };
        toolbar_->onAction = [this](ModernToolbarAction action) {
            reportToolbarAction(toRaw(action));
        };
    }
    // Placed before it is shown, so it does not flash up at its previous spot.
    positionToolbar();
    toolbar_->show();
    toolbar_->raise();
}

void SelectionView::positionToolbar() {
    const std::optional<QRectF> selection = interaction_.selection();
    // toolbarSize_ has no positive sides until showToolbar has measured the toolbar, so earlier
    // calls end here.
    if (!selection || !toolbar_ || toolbarSize_.width() <= 0 || toolbarSize_.height() <= 0)
        return;
    const QRectF frame = toolbarFrame(*selection, toolbarSize_, interaction_.bounds());
    toolbar_->move(frame.topLeft().toPoint());
}
