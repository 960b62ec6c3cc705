/*
 * Shows a floating bar of controls for the tool or mark its owner names and keeps it beside the
 * toolbar. Showing picks the layout, attaches an event filter to the parent window, rebuilds the
 * row of controls, sizes the panel to that row and then places it; hiding also removes the filter.
 * A tool-window panel uses the filter to follow its parent. The controls start from the target's
 * values, commands leave through onAction, and a counter raised at each rebuild separates live
 * handlers from those of a dropped row.
 */
#include "editor/options/ToolOptionsPanel.h"

#include "annotation/ToolOptionsTarget.h"
#include "app/hud/RoundedWindowMask.h"
#include "editor/options/ColorChipButton.h"
#include "editor/options/OptionLabels.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int sideInset = 10;
constexpr qreal cornerRadius = 12;
constexpr int controlSpacing = 10;

// The toolbar holding the anchor (the anchor itself first), if any.
ModernToolbar* toolbarOf(QWidget* anchor) {
    for (QWidget* view = anchor; view; view = view->parentWidget()) {
        if (auto* toolbar = qobject_cast<ModernToolbar*>(view))
            return toolbar;
    }
    return nullptr;
}

QRect globalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// The panel is a dark HUD, whatever the desktop's colours.
QPalette hudPalette(QPalette palette) {
    palette.setColor(QPalette::Window, QColor(30, 30, 32, 235));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 255, 235));
    palette.setColor(QPalette::ButtonText, QColor(255, 255, 255, 235));
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 150));
    palette.setColor(QPalette::Mid, QColor(255, 255, 255, 90));
    return palette;
}

} // namespace

ToolOptionsPanel::ToolOptionsPanel(ToolOptionsTarget& target, Placement placement, QWidget* parent)
    : QWidget(parent)
    , target_(target)
    , placement_(placement) {
    if (placement_ == Placement::toolWindow) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        new RoundedWindowMask(*this, cornerRadius);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    // Keeps the window being edited active when the panel appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Has to be set before any row is built, since the section labels copy their colour from the
    // inherited palette when they are made.
    setPalette(hudPalette(palette()));
    setAutoFillBackground(false);
    frameLayout_ = new QHBoxLayout(this);
    frameLayout_->setContentsMargins(sideInset, 0, sideInset, 0);
    frameLayout_->setSpacing(0);
    resize(300, 42);
    // The class has its own show and hide, so the widget's version needs the qualified name. The
    // explicit hide also keeps the panel from appearing by itself when its parent is shown.
    QWidget::hide();
}

ToolOptionsPanel::~ToolOptionsPanel() {
    detach();
}

void ToolOptionsPanel::show(EditorCanvasTool tool, const std::optional<Annotation>& selected,
                            QWidget* anchor, QWidget* parent) {
    const std::optional<OptionsKind> kind = optionsKindFor(tool, selected);
    if (!kind || !parent) {
        hide();
        return;
    }
    currentKind_ = *kind;
    // The parent is attached once and kept over repeated calls. After hide it is null again, so
    // the next show attaches anew.
    if (parentWindow_ != parent)
        attach(parent);
    anchor_ = anchor;
    // The order matters: the new row's size hint gives the width, and the size must be fixed
    // before reposition, which computes the place from size(). A row 280 wide makes a panel of 300
    // by 46.
    rebuild(*kind, selected);
    const int width = row_->sizeHint().width();
    if (width <= 0) {
        hide();
        return;
    }
    setFixedSize(width + 2 * sideInset, panelHeight);
    reposition();
    QWidget::show();
    raise();
}

// Because it detaches, a later Show event of the parent won't bring the panel back, unlike the
// plain QWidget::hide in the event filter.
void ToolOptionsPanel::hide() {
    QWidget::hide();
    detach();
}

void ToolOptionsPanel::attach(QWidget* parent) {
    detach();
    if (parentWidget() != parent) {
        // Calling setParent without flags would clear the window flags and turn the tool window
        // into an embedded child. Reparenting also hides the widget, and show makes it visible
        // again afterwards.
        const Qt::WindowFlags flags = windowFlags();
        setParent(parent, flags);
    }
    parent->installEventFilter(this);
    parentWindow_ = parent;
}

void ToolOptionsPanel::detach() {
    // The pointer is a QPointer, so a parent window already destroyed reads as null and there is
    // no filter to remove.
    if (parentWindow_)
        parentWindow_->removeEventFilter(this);
    parentWindow_ = nullptr;
}

bool ToolOptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    // A child widget moves and hides with its parent on its own, so only the tool window needs
    // this.
    if (watched == parentWindow_ && placement_ == Placement::toolWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // A hidden panel can skip the move, because the Show case repositions before showing.
            if (isVisible())
                reposition();
            break;
        case QEvent::Hide:
            // Stays attached, so it comes back with the parent.
            QWidget::hide();
            break;
        case QEvent::Show:
            if (row_) {
                reposition();
                QWidget::show();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Measures from the toolbar around the anchor. Without one, or if it has no width, the anchor's
// own rectangle serves, and if the anchor is gone, the parent window takes its place.
void ToolOptionsPanel::reposition() {
    if (!parentWindow_)
        return;
    QWidget* anchor = anchor_ ? anchor_.data() : parentWindow_.data();
    const ModernToolbar* toolbar = toolbarOf(anchor);
    QRect reference = toolbar ? globalRect(*toolbar) : QRect();
    if (reference.width() <= 0)
        reference = globalRect(*anchor);
    std::optional<QRect> screenFrame;
    // The parent window's screen is asked, as the panel itself may still stand where it was last
    // shown.
    if (const QScreen* screen = parentWindow_->screen())
        screenFrame = screen->geometry();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        screenFrame = primary->geometry();
    const QPoint origin = toolOptionsOrigin(size(), reference, screenFrame);
    // A window is moved in screen coordinates, a child in those of its parent: with the parent at
    // (100, 50), the origin (500, 300) becomes (400, 250).
    move(isWindow() ? origin : parentWidget()->mapFromGlobal(origin));
}

void ToolOptionsPanel::rebuild(OptionsKind kind, const std::optional<Annotation>& selected) {
    // Text typed into the watermark field but not yet committed would go with the field.
    watermarkTextChanged();
    // Raised before the old row is hidden: hiding can take the focus from the text field and make
    // it report the end of editing, which its handler then ignores.
    ++generation_;
    colorChip_ = nullptr;
    // The old field lives on until its deferred deletion. Left set, this pointer would let a later
    // watermarkTextChanged write the old field's text over a newer one.
    watermarkText_ = nullptr;
    if (row_) {
        // A control may be rebuilding us from inside its own handler: let it return first.
        row_->hide();
        frameLayout_->removeWidget(row_);
        row_->deleteLater();
    }
    row_ = new QWidget(this);
    rowLayout_ = new QHBoxLayout(row_);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(controlSpacing);
    frameLayout_->addWidget(row_, 0, Qt::AlignVCenter);

    addWidget(makeHeaderLabel(optionsTitle(kind), row_));
    addWidget(makeOptionsSeparator(row_));
    const CanvasToolStyle style = target_.currentToolStyle();
    const CanvasToolSettings settings = target_.toolSettings();
    OptionsContext context;
    context.hasSelection = selected.has_value();
    context.selectedSingleWatermark =
        selected && selected->kind() == Annotation::Kind::watermark && !selected->watermarkTiled();
    // With a selection the mark's own shape decides whether the brush-width slider shows, not the
    // shape set for the next mark.
    context.regionShape = selected ? selected->regionShape() : style.regionShape;
    context.watermarkTiled = settings.watermarkTiled;
    context.showsMoreMenu = showsMoreMenu;
    for (const OptionsSection section : optionsSections(kind, context))
        addSection(section, selected);
    // A widget added to a panel already on screen stays hidden until told otherwise.
    row_->show();
    row_->adjustSize();
}

void ToolOptionsPanel::addWidget(QWidget* widget) {
    rowLayout_->addWidget(widget, 0, Qt::AlignVCenter);
}

// Under another tool a mark still selected counts as none, so a change then goes to the style or
// settings alone.
std::optional<Annotation> ToolOptionsPanel::liveSelection() const {
    if (target_.tool() != EditorCanvasTool::select)
        return std::nullopt;
    return target_.selectedAnnotation();
}

void ToolOptionsPanel::changed() {
    if (onChange)
        onChange();
}

void ToolOptionsPanel::send(ToolOptionsAction action) {
    if (onAction)
        onAction(action);
}

void ToolOptionsPanel::addWatermark() {
    // The typed text is stored first, so the owner finds it in the settings when the command
    // arrives, even if the field hasn't reported the end of editing.
    watermarkTextChanged();
    send(ToolOptionsAction::watermarkAdd);
}
void ToolOptionsPanel::clearWatermark() {
    send(ToolOptionsAction::watermarkClear);
}
void ToolOptionsPanel::applyCrop() {
    send(ToolOptionsAction::cropApply);
}
void ToolOptionsPanel::cancelCrop() {
    send(ToolOptionsAction::cropCancel);
}
void ToolOptionsPanel::triggerPrivacyCheck() {
    send(ToolOptionsAction::privacyCheck);
}
void ToolOptionsPanel::layerFront() {
    send(ToolOptionsAction::layerFront);
}
void ToolOptionsPanel::layerForward() {
    send(ToolOptionsAction::layerForward);
}
void ToolOptionsPanel::layerBackward() {
    send(ToolOptionsAction::layerBackward);
}
void ToolOptionsPanel::layerBack() {
    send(ToolOptionsAction::layerBack);
}
void ToolOptionsPanel::deleteSelected() {
    send(ToolOptionsAction::deleteSelected);
}

QMenu* ToolOptionsPanel::makeMoreMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->addAction(tr("置顶"), this, &ToolOptionsPanel::layerFront);
    menu->addAction(tr("上移"), this, &ToolOptionsPanel::layerForward);
    menu->addAction(tr("下移"), this, &ToolOptionsPanel::layerBackward);
    menu->addAction(tr("置底"), this, &ToolOptionsPanel::layerBack);
    menu->addSeparator();
    menu->addAction(tr("删除"), this, &ToolOptionsPanel::deleteSelected);
    return menu;
}

void ToolOptionsPanel::showMoreMenu(QWidget* button) {
    // The menu's parent is the panel and not the row, so a command that leads to a rebuild doesn't
    // delete the menu along with the old controls. It deletes itself on closing.
    QMenu* menu = makeMoreMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(button->mapToGlobal(QPoint(0, button->height() + 4)));
}

void ToolOptionsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = palette().color(QPalette::Mid);
    border.setAlphaF(0.5f);
    painter.setPen(QPen(border, 1));
    painter.setBrush(palette().color(QPalette::Window));
    // Half a pixel of inset puts the one-pixel border wholly inside the widget; on the bare
    // rectangle its outer half would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}
