/*
 * Shows the shortcuts of one section at a time and passes edits to the hot-key store. The rows
 * never update themselves after an edit: the store's change signal makes the page read every shown
 * row again. Switching section throws the rows away and builds new ones. One flag records whether
 * the program's global keys are released for a recording, and it also freezes the refused marks
 * meanwhile. Rebuilding the rows and destroying the page both bind the keys again.
 */
#include "settings/HotkeysSettingsView.h"

#include "app/GlobalHotKeys.h"
#include "app/HotKeyStore.h"
#include "settings/ShortcutRecorderView.h"

#include "settings/SettingsForm.h"
#include <QButtonGroup>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The order here is the left-to-right order of the section buttons.
constexpr std::array allSections{HotKeySection::screenshot, HotKeySection::recording,
                                 HotKeySection::editor, HotKeySection::general};

QLabel* captionLabel(const QString& text, QWidget* parent) {
    return SettingsForm::caption(text, parent);
}

} // namespace

// The short name for a section button; sectionHeader gives the longer line above the rows.
QString HotkeysSettingsView::sectionTitle(HotKeySection section) {
    switch (section) {
    case HotKeySection::screenshot:
        return tr("截图");
    case HotKeySection::recording:
        return tr("录制");
    case HotKeySection::editor:
        return tr("编辑器");
    case HotKeySection::general:
        return tr("通用");
    }
    return {};
}

QString HotkeysSettingsView::sectionHeader(HotKeySection section) {
    switch (section) {
    case HotKeySection::screenshot:
        return tr("截图快捷键");
    case HotKeySection::recording:
        return tr("录制快捷键");
    case HotKeySection::editor:
        return tr("编辑器快捷键");
    case HotKeySection::general:
        return tr("通用");
    }
    return {};
}

HotkeysSettingsView::HotkeysSettingsView(SettingsServices& services, HotKeySection section,
                                         QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , section_(section)
    , header_(new QLabel(this))
    , rowsArea_(new QWidget(this))
    , rowsLayout_(new QVBoxLayout(rowsArea_))
    , restoreSection_(new QPushButton(tr("恢复当前页默认快捷键"), this)) {
    // In a scroll area, as every page: on a small or scaled screen the window is smaller.
    QVBoxLayout* layout = SettingsForm::makeScrollingPage(*this);

    auto* picker = new QHBoxLayout;
    picker->setSpacing(0);
    auto* group = new QButtonGroup(this);
    // Each button's id is its section's enumerator number, which the click handler casts back. The
    // group is exclusive by default, so checking one button unchecks the others.
    for (const HotKeySection entry : allSections) {
        auto* button = new QPushButton(sectionTitle(entry), this);
        button->setCheckable(true);
        button->setChecked(entry == section_);
        group->addButton(button, static_cast<int>(entry));
        picker->addWidget(button);
    }
    layout->addLayout(picker);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { setSection(static_cast<HotKeySection>(id)); });

    QFont headerFont = header_->font();
    headerFont.setBold(true);
    header_->setFont(headerFont);
    layout->addWidget(header_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rowsArea_);
    layout->addWidget(restoreSection_, 0, Qt::AlignLeft);
    layout->addWidget(captionLabel(tr("点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete "
                                      "清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。"),
                                   this));
    layout->addStretch();

    // Only the store is changed here; the rows follow through shortcutsChanged. The section is
    // read at the click, so it is the one shown then.
    connect(restoreSection_, &QAbstractButton::clicked, this,
            [this] { services_.hotKeys.reset(section_); });
    // The marks are refreshed too because they depend on the shortcut: an action whose shortcut is
    // disabled carries no mark.
    connect(&services_.hotKeys, &HotKeyStore::shortcutsChanged, this, [this] {
        refreshRows();
        refreshRefusedMarks();
    });
    if (services_.globalHotKeys) {
        connect(services_.globalHotKeys, &GlobalHotKeys::refusedActionsChanged, this,
                &HotkeysSettingsView::refreshRefusedMarks);
        // A key another program held may be free by now: the page shows what holds today.
        services_.globalHotKeys->retryRefused();
    }
    // Comes after the retry, so the first rows already read the list it left. Until here the row
    // map is empty and a refresh has nothing to do.
    buildRows();
}

HotkeysSettingsView::~HotkeysSettingsView() {
    // A recorder destroyed while recording never reports the end of it.
    suspendGlobalKeys(false);
}

// Choosing the section already shown returns early, so it does not interrupt a recording. The
// signal comes last, when the lookups already answer for the new section.
void HotkeysSettingsView::setSection(HotKeySection section) {
    if (section == section_)
        return;
    section_ = section;
    buildRows();
    Q_EMIT sectionChanged(section);
}

// The widget belongs to its row and is scheduled for deletion at the next section change, so
// callers should look it up again rather than keep the pointer.
ShortcutRecorderView* HotkeysSettingsView::recorder(HotKeyAction action) const {
    const auto it = rows_.find(action);
    return it != rows_.end() ? it->second.recorder : nullptr;
}

QToolButton* HotkeysSettingsView::restoreButton(HotKeyAction action) const {
    const auto it = rows_.find(action);
    return it != rows_.end() ? it->second.restore : nullptr;
}

QLabel* HotkeysSettingsView::refusedMark(HotKeyAction action) const {
    const auto it = rows_.find(action);
    return it != rows_.end() ? it->second.refused : nullptr;
}

void HotkeysSettingsView::buildRows() {
    // The row being dropped may be recording. The keys must be bound again before it goes, and
    // refreshRefusedMarks below would do nothing while the flag is still set.
    suspendGlobalKeys(false);
    // The recorder's parent is the whole line, so this removes the label and buttons with it.
    // Deletion waits for the event loop, which is why the lines are also hidden at once: old and
    // new rows would otherwise stand together for a moment.
    for (auto& [action, row] : rows_)
        row.recorder->parentWidget()->deleteLater();
    for (auto& [action, row] : rows_)
        row.recorder->parentWidget()->hide();
    rows_.clear();
    header_->setText(sectionHeader(section_));
    // The leading :: is needed, since inside a widget the plain name finds QWidget::actions().
    for (const HotKeyAction action : ::actions(section_)) {
        auto* line = new QWidget(rowsArea_);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 2, 0, 2);
        auto* label = new QLabel(title(action), line);
        label->setTextFormat(Qt::PlainText);
        // Holds plain pointers only; the line owns the widgets, so copying this into the map is
        // enough.
        Row row;
        row.refused = new QLabel(tr("已被占用"), line);
        row.refused->setToolTip(tr("此快捷键已被其他程序占用，未能注册为全局快捷键。"));
        QPalette warning = row.refused->palette();
        warning.setColor(QPalette::WindowText, QColor(0xe6, 0x7e, 0x22));
        row.refused->setPalette(warning);
        row.recorder = new ShortcutRecorderView(line);
        row.recorder->setFixedSize(132, 24);
        row.recorder->setSystemWide(isGlobal(action));
        row.restore = new QToolButton(line);
        row.restore->setAutoRaise(true);
        row.restore->setText(QStringLiteral("↺"));
        row.restore->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
        row.restore->setToolTip(tr("恢复默认"));
        layout->addWidget(label);
        layout->addStretch();
        layout->addWidget(row.refused);
        layout->addWidget(row.recorder);
        layout->addWidget(row.restore);
        rowsLayout_->addWidget(line);

        row.recorder->onChange = [this, action](const HotKeyShortcut& shortcut) {
            services_.hotKeys.set(shortcut, action);
        };
        connect(row.recorder, &ShortcutRecorderView::recordingChanged, this,
                &HotkeysSettingsView::suspendGlobalKeys);
        connect(row.restore, &QToolButton::clicked, this,
                [this, action] { services_.hotKeys.set(defaultShortcut(action), action); });
        rows_.emplace(action, row);
    }
    // Both work over the row map, so they must follow the loop that fills it.
    refreshRows();
    refreshRefusedMarks();
}

void HotkeysSettingsView::refreshRows() {
    for (auto& [action, row] : rows_) {
        const HotKeyShortcut current = services_.hotKeys.shortcut(action);
        row.recorder->setShortcut(current);
        // Disabled while the shortcut equals its default, as there is nothing to restore.
        row.restore->setEnabled(current != defaultShortcut(action));
    }
}

void HotkeysSettingsView::refreshRefusedMarks() {
    // Releasing the keys for a recording empties the list; the marks keep what the desktop
    // last answered until the keys are bound again.
    if (suspended_)
        return;
    for (auto& [action, row] : rows_) {
        // A mark needs all three: a global key service, a refusal of this action, and a shortcut
        // that is not disabled. An action still on the refused list whose shortcut was cleared
        // shows no mark.
        const bool refused = services_.globalHotKeys &&
                             services_.globalHotKeys->refusedActions().contains(action) &&
                             !services_.hotKeys.shortcut(action).isDisabled();
        row.refused->setVisible(refused);
    }
}

// Repeated calls with the same value do nothing, so the destructor and buildRows can ask for the
// keys back without knowing whether they were released.
void HotkeysSettingsView::suspendGlobalKeys(bool suspend) {
    if (suspend == suspended_)
        return;
    // Set before the keys are touched. If releasing them reports an emptied refused list,
    // refreshRefusedMarks already sees the flag and keeps the old marks; on the way back the flag
    // is clear, so the new answers come through.
    suspended_ = suspend;
    if (!services_.globalHotKeys)
        return;
    if (suspend) {
        services_.globalHotKeys->unregisterAll();
    } else {
        services_.globalHotKeys->registerAll();
    }
}
