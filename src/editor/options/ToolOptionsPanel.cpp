#include "editor/options/ToolOptionsPanel.h"

#include "app/hud/RoundedWindowMask.h"
#include "editor/options/ColorChipButton.h"
#include "editor/options/OptionLabels.h"
#include "editor/options/ToolOptionsTarget.h"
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
    , m_target(target)
    , m_placement(placement) {
    if (m_placement == Placement::toolWindow) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        new RoundedWindowMask(*this, cornerRadius);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(hudPalette(palette()));
    setAutoFillBackground(false);
    m_frameLayout = new QHBoxLayout(this);
    m_frameLayout->setContentsMargins(sideInset, 0, sideInset, 0);
    m_frameLayout->setSpacing(0);
    resize(300, 42);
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
    m_currentKind = *kind;
    if (m_parentWindow != parent)
        attach(parent);
    m_anchor = anchor;
    rebuild(*kind, selected);
    const int width = m_row->sizeHint().width();
    if (width <= 0) {
        hide();
        return;
    }
    setFixedSize(width + 2 * sideInset, panelHeight);
    reposition();
    QWidget::show();
    raise();
}

void ToolOptionsPanel::hide() {
    QWidget::hide();
    detach();
}

void ToolOptionsPanel::attach(QWidget* parent) {
    detach();
    if (parentWidget() != parent) {
        const Qt::WindowFlags flags = windowFlags();
        setParent(parent, flags);
    }
    parent->installEventFilter(this);
    m_parentWindow = parent;
}

void ToolOptionsPanel::detach() {
    if (m_parentWindow)
        m_parentWindow->removeEventFilter(this);
    m_parentWindow = nullptr;
}

bool ToolOptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_parentWindow && m_placement == Placement::toolWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible())
                reposition();
            break;
        case QEvent::Hide:
            // Stays attached, so it comes back with the parent.
            QWidget::hide();
            break;
        case QEvent::Show:
            if (m_row) {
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

void ToolOptionsPanel::reposition() {
    if (!m_parentWindow)
        return;
    QWidget* anchor = m_anchor ? m_anchor.data() : m_parentWindow.data();
    const ModernToolbar* toolbar = toolbarOf(anchor);
    QRect reference = toolbar ? globalRect(*toolbar) : QRect();
    if (reference.width() <= 0)
        reference = globalRect(*anchor);
    std::optional<QRect> screenFrame;
    if (const QScreen* screen = m_parentWindow->screen())
        screenFrame = screen->geometry();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        screenFrame = primary->geometry();
    const QPoint origin = toolOptionsOrigin(size(), reference, screenFrame);
    move(isWindow() ? origin : parentWidget()->mapFromGlobal(origin));
}

void ToolOptionsPanel::rebuild(OptionsKind kind, const std::optional<Annotation>& selected) {
    // Text typed into the watermark field but not yet committed would go with the field.
    watermarkTextChanged();
    ++m_generation;
    m_colorChip = nullptr;
    m_watermarkText = nullptr;
    if (m_row) {
        // A control may be rebuilding us from inside its own handler: let it return first.
        m_row->hide();
        m_frameLayout->removeWidget(m_row);
        m_row->deleteLater();
    }
    m_row = new QWidget(this);
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(controlSpacing);
    m_frameLayout->addWidget(m_row, 0, Qt::AlignVCenter);

    addWidget(makeHeaderLabel(optionsTitle(kind), m_row));
    addWidget(makeOptionsSeparator(m_row));
    const CanvasToolStyle style = m_target.currentToolStyle();
    const CanvasToolSettings settings = m_target.toolSettings();
    OptionsContext context;
    context.hasSelection = selected.has_value();
    context.selectedSingleWatermark =
        selected && selected->kind() == Annotation::Kind::watermark && !selected->watermarkTiled();
    context.regionShape = selected ? selected->regionShape() : style.regionShape;
    context.watermarkTiled = settings.watermarkTiled;
    context.showsMoreMenu = showsMoreMenu;
    for (const OptionsSection section : optionsSections(kind, context))
        addSection(section, selected);
    // A widget added to a panel already on screen stays hidden until told otherwise.
    m_row->show();
    m_row->adjustSize();
}

void ToolOptionsPanel::addWidget(QWidget* widget) {
    m_rowLayout->addWidget(widget, 0, Qt::AlignVCenter);
}

std::optional<Annotation> ToolOptionsPanel::liveSelection() const {
    if (m_target.tool() != EditorCanvasTool::select)
        return std::nullopt;
    return m_target.selectedAnnotation();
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
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}
