/*
 * Lets the user reorder, hide and separate the buttons of the capture toolbar and shows the result
 * in a preview. The state lives in choice_; the rows and the preview are only pictures of it. Each
 * drag, switch or click changes choice_ first, then refresh() builds the rows anew and the preview
 * where its key differs. As that discards the very widgets that report the change, signals from
 * inside the list reach refresh() through the event queue.
 */
#include "settings/CaptureToolbarSettingsView.h"

#include "app/AppSettings.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/toolbar/ToolbarIcons.h"
#include "settings/SeparatorMarkButton.h"

#include "settings/SettingsForm.h"
#include <QCheckBox>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Each list entry carries its toolbar item as an int here, which ties it to the item wherever it
// stands.
constexpr int itemRole = Qt::UserRole;

QLabel* captionLabel(const QString& text, QWidget* parent) {
    return SettingsForm::caption(text, parent);
}

// Searches by item rather than by row number, as rows change places. `name` is an object name set
// in makeRow(); the result is null if the item has no row.
QWidget* rowChild(QListWidget* list, ScreenshotToolbarItem item, const char* name) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* entry = list->item(row);
        if (entry->data(itemRole).toInt() == static_cast<int>(item))
            return list->itemWidget(entry)->findChild<QWidget*>(QLatin1StringView(name));
    }
    return nullptr;
}

} // namespace

CaptureToolbarSettingsView::CaptureToolbarSettingsView(AppSettings& settings, QWidget* parent)
    : QWidget(parent)
    , settings_(settings)
    , choice_(settings)
    , previewArea_(new QScrollArea(this))
    , list_(new QListWidget(this))
    , restore_(new QPushButton(tr("恢复默认"), this)) {
    // In a scroll area, as every page: on a small or scaled screen the window is smaller.
    QVBoxLayout* layout = SettingsForm::makeScrollingPage(*this);
    layout->addWidget(captionLabel(
        tr("拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，"
           "取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，"
           "独立编辑器不受影响。"),
        this));

    auto* previewBox = new QFrame(this);
    previewBox->setFrameShape(QFrame::StyledPanel);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(10, 10, 10, 10);
    previewLayout->setSpacing(4);
    previewLayout->addWidget(captionLabel(tr("预览"), previewBox));
    previewArea_->setParent(previewBox);
    previewArea_->setFrameShape(QFrame::NoFrame);
    previewArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    previewArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewArea_->setMinimumHeight(58);
    previewArea_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    previewLayout->addWidget(previewArea_);
    layout->addWidget(previewBox);

    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAlternatingRowColors(true);
    list_->setMinimumHeight(280);
    layout->addWidget(list_, 1);
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int row) {
                // Only moves made by the user count, not changes while rebuildRows() fills the
                // list.
                if (rebuilding_)
                    return;
                // `start` to `end` is inclusive, and `row` is the place to insert before, counted
                // before the move: dragging the first row below the third gives source 0 and
                // destination 3. The queued call holds its own copy of the list, since it runs
                // after this handler has returned.
                QList<int> sources;
                for (int offset = start; offset <= end; ++offset)
                    sources.append(offset);
                // Rebuilt after the list has finished its own move.
                QMetaObject::invokeMethod(
                    this, [this, sources, row] { moveRows(sources, row); }, Qt::QueuedConnection);
            });

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(restore_);
    layout->addLayout(bottom);
    // Can refresh directly: this button stands outside the list and survives the rebuild.
    connect(restore_, &QAbstractButton::clicked, this, [this] {
        choice_.restoreDefaults();
        refresh();
    });
    refresh();
}

QCheckBox* CaptureToolbarSettingsView::showSwitch(ScreenshotToolbarItem item) const {
    return qobject_cast<QCheckBox*>(rowChild(list_, item, "show"));
}

QAbstractButton* CaptureToolbarSettingsView::separatorButton(ScreenshotToolbarItem item) const {
    return qobject_cast<QAbstractButton*>(rowChild(list_, item, "separator"));
}

// Repeats in choice_ the move the list has already shown. The rebuild then gives every row a fresh
// widget in the order choice_ holds.
void CaptureToolbarSettingsView::moveRows(const QList<int>& sourceOffsets, int destination) {
    choice_.move(sourceOffsets, destination);
    refresh();
}

void CaptureToolbarSettingsView::refresh() {
    rebuildRows();
    rebuildPreview();
}

void CaptureToolbarSettingsView::rebuildRows() {
    // Set until the list is complete, so that the rowsMoved handler ignores anything that happens
    // in between.
    rebuilding_ = true;
    // Clearing the list loses the scroll position; it is put back once the rows exist, so the list
    // does not jump after each click.
    const int scroll = list_->verticalScrollBar() ? list_->verticalScrollBar()->value() : 0;
    list_->clear();
    for (const ScreenshotToolbarItem item : choice_.items()) {
        // Constructing the entry with the list appends it, so the rows follow the order of
        // choice_.items().
        auto* entry = new QListWidgetItem(list_);
        entry->setData(itemRole, static_cast<int>(item));
        QWidget* row = makeRow(item);
        // The entry has no text to measure; without this hint its height would not fit the row
        // widget.
        entry->setSizeHint(row->sizeHint());
        list_->setItemWidget(entry, row);
    }
    list_->verticalScrollBar()->setValue(scroll);
    rebuilding_ = false;
}

// The row is made without a parent; the list takes it over in setItemWidget().
QWidget* CaptureToolbarSettingsView::makeRow(ScreenshotToolbarItem item) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(10);
    auto* handle = new QLabel(QStringLiteral("≡"), row);
    handle->setForegroundRole(QPalette::PlaceholderText);
    auto* icon = new QLabel(row);
    icon->setFixedSize(20, 16);
    const QColor glyphColour = palette().color(QPalette::WindowText);
    QPixmap glyph =
        ToolbarIconCache::shared().pixmap(toolbarItemIcon(item), glyphColour, devicePixelRatioF());
    // Scaling counts device pixels: at a ratio of 2 the glyph becomes 32 pixels high and is still
    // shown 16 high.
    icon->setPixmap(glyph.scaledToHeight(16 * glyph.devicePixelRatio(), Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(toolbarItemTitle(item), row);
    title->setTextFormat(Qt::PlainText);

    auto* show = new QCheckBox(row);
    show->setObjectName(QStringLiteral("show"));
    show->setAccessibleName(toolbarItemTitle(item));
    // Set before the signal is connected; otherwise building a row would itself store a change and
    // ask for another refresh.
    show->setChecked(choice_.isShown(item));
    show->setEnabled(choice_.canHide(item));
    connect(show, &QCheckBox::toggled, this, [this, item](bool shown) {
        choice_.setShown(item, shown);
        // Queued because refresh() discards this check box, which is still in the middle of
        // emitting its signal.
        QMetaObject::invokeMethod(this, &CaptureToolbarSettingsView::refresh, Qt::QueuedConnection);
    });

    auto* separator = new SeparatorMarkButton(row);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setMarked(choice_.separators().contains(item));
    // The last visible button has nothing after it to be separated from.
    separator->setHiddenBar(choice_.lastVisibleItem() == item);
    connect(separator, &QAbstractButton::clicked, this, [this, item] {
        choice_.toggleSeparator(item);
        // Queued for the same reason as the switch: the clicked button belongs to a row about to
        // be replaced.
        QMetaObject::invokeMethod(this, &CaptureToolbarSettingsView::refresh, Qt::QueuedConnection);
    });

    layout->addWidget(handle);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(show);
    layout->addWidget(separator);
    return row;
}

void CaptureToolbarSettingsView::rebuildPreview() {
    // Compared with the key of the preview on show, so a refresh that leaves it the same keeps the
    // existing toolbar. preview_ is null the first time, which forces the first build.
    const QString key = choice_.previewKey();
    if (preview_ && key == previewKey_)
        return;
    previewKey_ = key;
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(12, 8, 12, 8);
    preview_ = new ModernToolbar(ModernToolbarMode::capture, settings_, holder);
    // Undo and redo appear disabled, as there is nothing to undo in a preview.
    preview_->setRedoEnabled(false);
    preview_->setUndoEnabled(false);
    layout->addWidget(preview_);
    layout->addStretch();
    // The scroll area becomes the owner of `holder`, and with it of the toolbar inside.
    previewArea_->setWidget(holder); // deletes the previous preview
}
