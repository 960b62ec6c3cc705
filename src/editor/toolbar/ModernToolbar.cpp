/*
 * Builds a toolbar from a fixed editor list or from the settings, lays it out in one or two rows,
 * and turns clicks into callbacks. The add functions create widgets and record them in arranged_
 * with the spacing before them. arrange() builds the layouts from that record alone, so the rows
 * can change without recreating a button. Each button carries the raw value of its enum as a tag,
 * which the click handlers convert back before they call onTool, onAction or onZoom.
 */
#include "editor/toolbar/ModernToolbar.h"

#include "app/AppSettings.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ToolbarColors.h"
#include "editor/toolbar/ToolbarSeparator.h"
#include "editor/toolbar/ToolbarShadow.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <variant>

namespace {

constexpr int buttonSpacing = 2;
// Used on both sides of a separator in place of buttonSpacing.
constexpr int separatorSpacing = 6;
constexpr qreal cornerRadius = 12;
// The widest zoom the label shows: a one-pixel image fitted to a large window is magnified
// thousands of times.
constexpr char widestZoomText[] = "000000%";
// Room beside the text, so it never touches the zoom buttons.
constexpr int zoomLabelPadding = 6;

// Empty markers: the type alone tells buildEditorLayout what to add.
struct ZoomGroup {};
struct Separator {};
using EditorEntry = std::variant<EditorCanvasTool, ModernToolbarAction, ZoomGroup, Separator>;

// The editor window's fixed layout, left to right.
constexpr std::array editorEntries{
    EditorEntry{EditorCanvasTool::select},
    EditorEntry{Separator{}},
    EditorEntry{EditorCanvasTool::rectangle},
    EditorEntry{EditorCanvasTool::ellipse},
    EditorEntry{EditorCanvasTool::line},
    EditorEntry{EditorCanvasTool::arrow},
    EditorEntry{Separator{}},
    EditorEntry{EditorCanvasTool::freehand},
    EditorEntry{EditorCanvasTool::text},
    EditorEntry{EditorCanvasTool::emoji},
    EditorEntry{Separator{}},
    EditorEntry{EditorCanvasTool::highlight},
    EditorEntry{EditorCanvasTool::spotlight},
    EditorEntry{EditorCanvasTool::mosaic},
    EditorEntry{EditorCanvasTool::step},
    EditorEntry{EditorCanvasTool::watermark},
    EditorEntry{EditorCanvasTool::crop},
    EditorEntry{Separator{}},
    EditorEntry{ModernToolbarAction::ocr},
    EditorEntry{ModernToolbarAction::translate},
    EditorEntry{Separator{}},
    EditorEntry{ZoomGroup{}},
    EditorEntry{Separator{}},
    EditorEntry{ModernToolbarAction::rotateLeft},
    EditorEntry{ModernToolbarAction::rotateRight},
    EditorEntry{Separator{}},
    EditorEntry{ModernToolbarAction::saveLocal},
    EditorEntry{ModernToolbarAction::pin},
    EditorEntry{ModernToolbarAction::undo},
    EditorEntry{ModernToolbarAction::redo},
    EditorEntry{ModernToolbarAction::cancel},
    EditorEntry{ModernToolbarAction::check},
};

// The buttons show only a glyph, so the accessible name is what a screen reader has to announce.
void describe(ModernToolButton* button, const QString& title) {
    button->setToolTip(title);
    button->setAccessibleName(title);
}

} // namespace

ModernToolbar::ModernToolbar(ModernToolbarMode mode, QWidget* parent)
    : ModernToolbar(mode, AppSettings::shared(), parent) {}

// The settings are read while the toolbar is built and the reference is not kept, so a later
// change to them does not alter an existing toolbar. They are ignored in the standalone editor
// mode.
ModernToolbar::ModernToolbar(ModernToolbarMode mode, const AppSettings& settings, QWidget* parent)
    : QWidget(parent)
    , mode_(mode) {
    if (mode == ModernToolbarMode::standaloneEditor)
        buildEditorLayout();
    else
        buildConfiguredLayout(settings);
    // Needs the full list of widgets, so it follows the building; selectTool likewise marks only
    // buttons that already exist.
    arrange();
    selectTool(EditorCanvasTool::select);
    // Nothing has been drawn yet while a selection is being made, so there is nothing to undo.
    if (mode == ModernToolbarMode::capture) {
        // Has no effect when the settings leave the undo or redo button out.
        setUndoEnabled(false);
        setRedoEnabled(false);
    }
    attachShadow();
}

ModernToolbar::~ModernToolbar() {
    delete shadow_;
}

void ModernToolbar::attachShadow() {
    delete shadow_;
    // A toolbar without a parent gets no shadow here; event() calls this again once it is given
    // one.
    if (parentWidget())
        shadow_ = new ToolbarShadow(this);
}

void ModernToolbar::buildConfiguredLayout(const AppSettings& settings) {
    const QList<ScreenshotToolbarItem> items = settings.visibleScreenshotToolbarItems();
    const QSet<ScreenshotToolbarItem> separated = settings.screenshotToolbarSeparators();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The role's type picks the kind of button. Whatever is not a tool goes to addAction, so a
        // new kind of role needs its own branch here.
        std::visit(
            [this](auto role) {
                if constexpr (std::is_same_v<decltype(role), EditorCanvasTool>)
                    addTool(role);
                else
                    addAction(role);
            },
            toolbarItemRole(items[i]));
        // A separator only ever stands between two visible items.
        if (separated.contains(items[i]) && i + 1 < items.size())
            addSeparator();
    }
}

// Walks the fixed list in order. The last branch takes whatever the others did not match, which is
// the separator, so a new entry type has to be tested before it.
void ModernToolbar::buildEditorLayout() {
    for (const EditorEntry& entry : editorEntries) {
        if (const auto* tool = std::get_if<EditorCanvasTool>(&entry))
            addTool(*tool);
        else if (const auto* action = std::get_if<ModernToolbarAction>(&entry))
            addAction(*action);
        else if (std::holds_alternative<ZoomGroup>(entry))
            addZoomGroup();
        else
            addSeparator();
    }
}

void ModernToolbar::addArranged(QWidget* widget) {
    // The first item gets no spacing. The separator flag is looked up in separators_, so a
    // separator must be in that list before it comes here.
    arranged_.append(
        {widget, arranged_.isEmpty() ? 0 : pendingSpacing_, separators_.contains(widget)});
    // Back to the normal gap for the next widget; addSeparator overrides this after its own call.
    pendingSpacing_ = buttonSpacing;
}

void ModernToolbar::setTwoRows(bool twoRows) {
    // Skips a rebuild of the layouts when nothing changes.
    if (twoRows_ == twoRows)
        return;
    twoRows_ = twoRows;
    arrange();
}

// Picks the separator nearest the middle of the one-row width. With two buttons either side of a
// separator 1 wide, the total is 34+2+34+6+1+6+34+2+34 = 153, and the separator starts at 76, only
// 0.5 from the half.
qsizetype ModernToolbar::rowBreak() const {
    double total = 0;
    for (const Arranged& item : arranged_)
        total += item.spacingBefore + item.widget->sizeHint().width();
    // The list's size stands for no break at all and is returned when there is no separator.
    qsizetype best = arranged_.size();
    // No separator starts further than half the total from the middle, so the first one found
    // always beats this.
    double bestDistance = total;
    double before = 0;
    for (qsizetype i = 0; i < arranged_.size(); ++i) {
        before += arranged_[i].spacingBefore;
        // The strict comparison lets the earlier of two equally near separators win.
        if (arranged_[i].isSeparator && std::abs(before - total / 2) < bestDistance) {
            best = i;
            bestDistance = std::abs(before - total / 2);
        }
        before += arranged_[i].widget->sizeHint().width();
    }
    return best;
}

// Rebuilds the layouts from arranged_. A widget can hold only one layout, so the old one must go
// before a new one is created on the toolbar; the nested rows are deleted along with it.
void ModernToolbar::arrange() {
    // The widgets stay children of the toolbar; only the layouts holding them go.
    delete layout();
    if (!twoRows_) {
        auto* row = new QHBoxLayout(this);
        row->setSpacing(0);
        row->setContentsMargins(8, 5, 8, 5);
        for (const Arranged& item : arranged_) {
            if (row->count() > 0)
                row->addSpacing(item.spacingBefore);
            // A two-row layout hides the separator at its break, which has to return when the
            // toolbar goes back to one row.
            if (item.isSeparator && item.widget->isHidden())
                item.widget->show();
            row->addWidget(item.widget, 0, Qt::AlignVCenter);
        }
        return;
    }
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 5, 8, 5);
    rows->setSpacing(4);
    // Without a separator this equals the list's size, so no index matches it and everything lands
    // in a single centred row.
    const qsizetype split = rowBreak();
    QHBoxLayout* row = nullptr;
    for (qsizetype i = 0; i < arranged_.size(); ++i) {
        const Arranged& item = arranged_[i];
        // The separator where the rows part would stand at the start of the second.
        if (item.isSeparator)
            item.widget->setVisible(i != split);
        if (i == split)
            continue;
        // A row starts at the first widget and again just after the break. This branch leaves out
        // the item's spacing, so no gap stands at the start of a row.
        if (!row || i == split + 1) {
            // Closes the finished row. With the stretch added at its start, this centres the row's
            // widgets.
            if (row)
                row->addStretch();
            row = new QHBoxLayout;
            row->setSpacing(0);
            row->addStretch();
            rows->addLayout(row);
        } else {
            row->addSpacing(item.spacingBefore);
        }
        row->addWidget(item.widget, 0, Qt::AlignVCenter);
    }
    // Closes the last row, which no later one does; row is still null if there were no widgets.
    if (row)
        row->addStretch();
}

void ModernToolbar::addSeparator() {
    auto* separator = new ToolbarSeparator(this);
    // Widens the gap before the separator. addArranged uses this up and resets it, which is why it
    // is set again at the end for the gap after the separator.
    pendingSpacing_ = separatorSpacing;
    separators_.append(separator);
    addArranged(separator);
    pendingSpacing_ = separatorSpacing;
}

void ModernToolbar::addTool(EditorCanvasTool tool) {
    auto* button = new ModernToolButton(tool, toRaw(tool), std::nullopt, this);
    describe(button, tool == EditorCanvasTool::select ? selectToolTooltip() : toolTitle(tool));
    connect(button, &QAbstractButton::clicked, this,
            [this, button] { toolClicked(button->tag()); });
    // Keyed by tool for selectTool and toolButton; if a tool were added twice, only the later
    // button would be found and highlighted.
    toolButtons_[tool] = button;
    addArranged(button);
}

void ModernToolbar::addAction(ModernToolbarAction action) {
    // The icon and the tag are separate: the icon picks the glyph, and the tag is what
    // actionClicked turns back into the action.
    auto* button =
        new ModernToolButton(actionIcon(action), toRaw(action), actionTint(action), this);
    describe(button, actionTitle(action));
    connect(button, &QAbstractButton::clicked, this,
            [this, button] { actionClicked(button->tag()); });
    actionButtons_[action] = button;
    addArranged(button);
}

void ModernToolbar::addZoomGroup() {
    // Zoom buttons are kept in no map, unlike tools and actions, so they cannot be looked up later
    // to enable or highlight them.
    const auto addZoomButton = [this](ModernToolbarZoomCommand command) {
        auto* button =
            new ModernToolButton(zoomCommandIcon(command), toRaw(command), std::nullopt, this);
        describe(button, zoomCommandTitle(command));
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { zoomClicked(button->tag()); });
        addArranged(button);
    };
    addZoomButton(ModernToolbarZoomCommand::zoomOut);

    zoomLabel_ = new QLabel(QStringLiteral("100%"), this);
    zoomLabel_->setTextFormat(Qt::PlainText);
    zoomLabel_->setAlignment(Qt::AlignCenter);
    // Fixed-width digits keep the label from jittering while the zoom changes.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(11);
    font.setWeight(QFont::Medium);
    zoomLabel_->setFont(font);
    // The width is fixed from the widest text, so the buttons beside the label stay put as the
    // zoom changes.
    zoomLabel_->setFixedWidth(
        QFontMetrics(font).horizontalAdvance(QString::fromLatin1(widestZoomText)) +
        zoomLabelPadding);
    // Must follow the label's creation, as it does nothing without one.
    applyLabelColours();
    addArranged(zoomLabel_);

    addZoomButton(ModernToolbarZoomCommand::zoomIn);
    addZoomButton(ModernToolbarZoomCommand::fit);
}

void ModernToolbar::applyLabelColours() {
    if (!zoomLabel_)
        return;
    // Changes one role in a copy of the label's palette. Setting it on the label rather than the
    // toolbar sends the toolbar no palette change, so changeEvent is not triggered again.
    QPalette labelPalette = zoomLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, secondaryLabelColor(palette()));
    zoomLabel_->setPalette(labelPalette);
}

// Does not call onTool, so a selection made by the program is not reported as a click. A tool
// without a button is still remembered, and no button is then highlighted.
void ModernToolbar::selectTool(EditorCanvasTool tool) {
    selectedTool_ = tool;
    for (const auto& [buttonTool, button] : toolButtons_)
        button->setActive(buttonTool == tool);
}

// Returns null for a tool this toolbar does not show, as can happen with a configured layout.
ModernToolButton* ModernToolbar::toolButton(EditorCanvasTool tool) const {
    const auto found = toolButtons_.find(tool);
    return found == toolButtons_.end() ? nullptr : found->second;
}

void ModernToolbar::setUndoEnabled(bool enabled) {
    // The lookup uses find because the settings decide which actions exist; indexing the map would
    // insert a null button.
    if (const auto found = actionButtons_.find(ModernToolbarAction::undo);
        found != actionButtons_.end())
        found->second->setEnabled(enabled);
}

void ModernToolbar::setRedoEnabled(bool enabled) {
    if (const auto found = actionButtons_.find(ModernToolbarAction::redo);
        found != actionButtons_.end())
        found->second->setEnabled(enabled);
}

void ModernToolbar::toolClicked(int tag) {
    const std::optional<EditorCanvasTool> tool = editorCanvasToolFromRaw(tag);
    if (!tool)
        return;
    // Selected before the callback runs, so the callback already sees the new tool and may select
    // another one itself.
    selectTool(*tool);
    if (onTool)
        onTool(*tool);
}

void ModernToolbar::actionClicked(int tag) {
    // A tag matching no action is dropped. Actions leave the selected tool as it was.
    const std::optional<ModernToolbarAction> action = modernToolbarActionFromRaw(tag);
    if (action && onAction)
        onAction(*action);
}

void ModernToolbar::zoomClicked(int tag) {
    const std::optional<ModernToolbarZoomCommand> command = modernToolbarZoomCommandFromRaw(tag);
    if (command && onZoom)
        onZoom(*command);
}

void ModernToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border runs along the middle of the outermost pixel row.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The colours are read from the palette at each paint, so the background and border need no
    // handling in changeEvent.
    painter.setPen(QPen(toolbarBorderColor(palette()), 1));
    painter.setBrush(toolbarBackgroundColor(palette()));
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
}

void ModernToolbar::changeEvent(QEvent* event) {
    // The label holds a colour set on its own palette, so it has to be worked out again from the
    // toolbar's new one.
    if (event->type() == QEvent::PaletteChange)
        applyLabelColours();
    QWidget::changeEvent(event);
}

bool ModernToolbar::event(QEvent* event) {
    // The base class handles the event first and its result is returned unchanged; replacing the
    // shadow is an addition that does not mark the event as handled.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange)
        attachShadow();
    return handled;
}
