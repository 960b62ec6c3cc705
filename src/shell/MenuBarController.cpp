/*
 * Builds the tray menu and keeps its shortcuts, recording titles and delay marks in step with the
 * rest of the program. The items are created once, with the changeable ones kept in members;
 * notifications and the opening of a delay list then trigger update methods that read the current
 * state anew instead of trusting what was passed along. Clicks go out through the capture entries
 * and the service functions. The menu is complete before showInTray() hands it to a tray, so the
 * controller also works while it has none.
 */
#include "shell/MenuBarController.h"

#include "app/AppInfo.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/SettingKeys.h"
#include "app/UserDefaults.h"
#include "shell/ImageLoading.h"
#include "shell/MenuBarItems.h"
#include "shell/MenuBarTray.h"
#include "shell/RecentCapturesMenu.h"
#include "shell/RecordingToggle.h"

#include <algorithm>

namespace {

using Kind = RecordingEntries::Kind;

std::optional<int> storedInteger(const UserDefaults& defaults, const char* key) {
    return defaults.storedInteger(QLatin1StringView(key));
}

// Marks the entry whose stored seconds equal the given ones and clears the others. With 5 given,
// the item carrying 5 is checked; with no value, or one that is not in the list, nothing is.
void checkOnly(QMenu& menu, std::optional<int> seconds) {
    for (QAction* item : menu.actions())
        item->setChecked(seconds && item->data().toInt() == *seconds);
}

} // namespace

// The ink is read from the menu's palette, so menu_ has to be declared before ink_ in the class:
// members are initialised in the order of declaration, not in the order written here.
MenuBarController::MenuBarController(CaptureEntries& capture, MenuBarServices services,
                                     QObject* parent)
    : QObject(parent)
    , capture_(capture)
    , services_(std::move(services))
    , ink_(menu_.palette().color(QPalette::WindowText)) {
    // The anchor is passed as a function because there is no tray yet; it is looked up when asked
    // for, so a tray set later is found.
    recentCaptures_ = std::make_unique<RecentCapturesMenu>(recentMenu_, services_,
                                                           [this] { return trayAnchor(); });
    buildMenu();
    // Taken from the member: the parameter of nearly the same name was moved from above.
    NotificationCenter& notifications = services_.notifications;
    notifications.observe(QString::fromLatin1(Notifications::hotKeySettingsChanged), this,
                          [this](const QVariant&) { updateKeyEquivalents(); });
    notifications.observe(QString::fromLatin1(Notifications::recordingStateChanged), this,
                          [this](const QVariant&) { updateRecordingItems(); });
    // The delays also change in the settings window: the marks are read again whenever a list
    // opens.
    connect(&delayMenu_, &QMenu::aboutToShow, this, &MenuBarController::updateDelayChecks);
    connect(&recordingDelayMenu_, &QMenu::aboutToShow, this, &MenuBarController::updateDelayChecks);
    // The first fill: buildMenu() leaves the shortcuts unset, the three recording items without a
    // title and the delay lists without a mark. It has to come after buildMenu(), which creates
    // the items these methods go through.
    updateKeyEquivalents();
    updateRecordingItems();
    updateDelayChecks();
}

// Defined here, where the types held by the unique pointers are complete, as deleting them
// requires.
MenuBarController::~MenuBarController() = default;

// Takes over the tray but only lends it the menu, which stays a member of this controller. From
// here on trayAnchor() can give a position.
void MenuBarController::showInTray(std::unique_ptr<MenuBarTray> tray) {
    tray_ = std::move(tray);
    tray_->show(menu_);
}

QAction* MenuBarController::addItem(QMenu& menu, const QString& title, MenuSymbol symbol,
                                    std::function<void()> command) {
    // The icon is drawn in the ink read at construction, so it does not follow a later change of
    // the palette by itself.
    QAction* item = menu.addAction(menuIcon(symbol, ink_), title);
    // An empty command leaves the item without an action, as for the heading at the top of the
    // menu; calling an empty std::function would throw.
    if (command)
        connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return item;
}

QAction* MenuBarController::addShortcutItem(QMenu& menu, const QString& title, MenuSymbol symbol,
                                            HotKeyAction action, std::function<void()> command) {
    QAction* item = addItem(menu, title, symbol, std::move(command));
    // The keys are the global ones, grabbed elsewhere: the menu only shows them, and within
    // the open menu they do what the item does.
    item->setShortcutContext(Qt::WidgetShortcut);
    // One item for each action: adding a second one for the same action would replace the first
    // here, and updateKeyEquivalents() would no longer reach it.
    shortcutMenuItems_[action] = item;
    return item;
}

void MenuBarController::buildMenu() {
    addItem(menu_, appDisplayName(), MenuSymbol::viewfinder)->setEnabled(false);
    menu_.addSeparator();
    buildCaptureItems();
    menu_.addSeparator();
    buildRecordingItems();
    menu_.addSeparator();
    buildOtherItems();
}

void MenuBarController::buildCaptureItems() {
    addShortcutItem(menu_, tr("区域截图"), MenuSymbol::viewfinder, HotKeyAction::areaCapture,
                    [this] { capture_.startSelectionCapture(); });
    // Window capture is the same selection: a click on a window picks it.
    addShortcutItem(menu_, tr("窗口截图"), MenuSymbol::window, HotKeyAction::windowCapture,
                    [this] { capture_.startSelectionCapture(); });
    addShortcutItem(menu_, tr("全屏截图"), MenuSymbol::display, HotKeyAction::fullScreenCapture,
                    [this] { capture_.captureFullScreen(); });
    menu_.addSeparator();

    QMenu* delayed = menu_.addMenu(menuIcon(MenuSymbol::timer, ink_), tr("延迟截图"));
    addShortcutItem(*delayed, tr("最前置窗口"), MenuSymbol::window,
                    HotKeyAction::delayedWindowCapture,
                    [this] { capture_.captureDelayedWindow(); });
    addShortcutItem(*delayed, tr("全屏"), MenuSymbol::display,
                    HotKeyAction::delayedFullScreenCapture,
                    [this] { capture_.captureDelayedFullScreen(); });
    delayed->addSeparator();
    delayMenu_.setTitle(tr("延迟时长"));
    delayMenu_.setIcon(menuIcon(MenuSymbol::clock, ink_));
    // A QMenu passed by pointer is not owned by the menu it is added to, so the member remains the
    // controller's and can be refilled or read later.
    delayed->addMenu(&delayMenu_);
    fillDelayMenu(delayMenu_, [this](int seconds) { setDelay(seconds); });
}

void MenuBarController::buildRecordingItems() {
    QMenu* recording = menu_.addMenu(menuIcon(MenuSymbol::record, ink_), tr("录制"));
    // Makes the click handler for one kind. The recording entries are fetched at the click, not
    // while the menu is built.
    const auto toggle = [this](Kind kind) {
        return [this, kind] { toggleRecording(services_.recording(), kind); };
    };
    // The title is left empty because it depends on whether a recording runs;
    // updateRecordingItems() sets it.
    recordingItems_[Kind::fullScreen] =
        addShortcutItem(*recording, {}, MenuSymbol::record, HotKeyAction::screenRecording,
                        toggle(Kind::fullScreen));
    recordingItems_[Kind::region] =
        addShortcutItem(*recording, {}, MenuSymbol::regionRecord, HotKeyAction::regionRecording,
                        toggle(Kind::region));
    recordingItems_[Kind::audio] = addShortcutItem(
        *recording, {}, MenuSymbol::microphone, HotKeyAction::audioRecording, toggle(Kind::audio));

    QMenu* delayed = menu_.addMenu(menuIcon(MenuSymbol::timer, ink_), tr("延迟录制"));
    const auto startDelayed = [this](Kind kind) {
        return [this, kind] { startDelayedRecording(services_.recording(), kind); };
    };
    // These keep a fixed title and have no global key, so a plain list is enough: only their
    // enabled state changes, and that for the three together.
    delayedRecordingItems_ = {
        addItem(*delayed, tr("全屏录屏"), MenuSymbol::record, startDelayed(Kind::fullScreen)),
        addItem(*delayed, tr("区域录屏"), MenuSymbol::regionRecord, startDelayed(Kind::region)),
        addItem(*delayed, tr("录音"), MenuSymbol::microphone, startDelayed(Kind::audio)),
    };
    delayed->addSeparator();
    recordingDelayMenu_.setTitle(tr("延迟时长"));
    recordingDelayMenu_.setIcon(menuIcon(MenuSymbol::clock, ink_));
    delayed->addMenu(&recordingDelayMenu_);
    fillDelayMenu(recordingDelayMenu_, [this](int seconds) { setRecordingDelay(seconds); });
}

void MenuBarController::buildOtherItems() {
    // Only keys that work from anywhere are shown: these items have none of their own, and a
    // key shown beside them would be one the desktop never passes on.
    addItem(menu_, tr("打开图片…"), MenuSymbol::photo, [this] { openImage(); });
    addItem(menu_, tr("从剪贴板打开"), MenuSymbol::clipboard, [this] { openClipboardImage(); });
    recentMenu_.setTitle(tr("最近截图"));
    recentMenu_.setIcon(menuIcon(MenuSymbol::recent, ink_));
    menu_.addMenu(&recentMenu_);
    addItem(menu_, tr("Pin 图库"), MenuSymbol::pin, [this] { services_.openPinLibrary(); });
    menu_.addSeparator();
    addShortcutItem(menu_, tr("设置…"), MenuSymbol::settings, HotKeyAction::openSettings,
                    [this] { services_.settings().show(SettingsPage::general); });
    addItem(menu_, tr("关于"), MenuSymbol::about,
            [this] { services_.settings().show(SettingsPage::about); });
    menu_.addSeparator();
    addItem(menu_, tr("赞助"), MenuSymbol::sponsor,
            [this] { services_.settings().show(SettingsPage::sponsor); });
    menu_.addSeparator();
    addItem(menu_, tr("退出 %1").arg(appDisplayName()), MenuSymbol::quit,
            [this] { services_.quit(); });
}

// The seconds are stored twice on purpose: in the item's data, which checkOnly() compares, and in
// the handler, which passes them to the setter. Both delay lists offer the same options and differ
// only in that setter.
void MenuBarController::fillDelayMenu(QMenu& menu, std::function<void(int)> choose) {
    menu.clear();
    for (const int seconds : menuDelayOptions) {
        QAction* item = menu.addAction(tr("%1 秒").arg(seconds));
        item->setCheckable(true);
        item->setData(seconds);
        connect(item, &QAction::triggered, this, [choose, seconds] { choose(seconds); });
    }
}

void MenuBarController::updateKeyEquivalents() {
    for (const auto& [action, item] : shortcutMenuItems_)
        item->setShortcut(menuKeySequence(services_.hotKeys.shortcut(action)));
}

void MenuBarController::updateRecordingItems() {
    const auto running = services_.recording().runningKind();
    // Title and enabled state are worked out from the item's own kind and the running one, so the
    // item of the running kind can differ from the other two.
    for (const auto& [kind, item] : recordingItems_) {
        const RecordingItemState state = recordingItemState(kind, running);
        item->setText(state.title);
        item->setEnabled(state.enabled);
    }
    // A delayed start is offered only while nothing is recording, whatever the kind.
    for (QAction* item : delayedRecordingItems_)
        item->setEnabled(!running);
}

void MenuBarController::updateDelayChecks() {
    // Each list has its own rule for turning the stored number, or its absence, into the entry to
    // mark, so the two must not be swapped.
    checkOnly(delayMenu_, checkedCaptureDelay(
                              storedInteger(services_.defaults, SettingKeys::delaySeconds.name)));
    checkOnly(recordingDelayMenu_,
              checkedRecordingDelay(
                  storedInteger(services_.defaults, SettingKeys::recordingDelaySeconds.name)));
}

void MenuBarController::setDelay(int seconds) {
    // A capture delay is at least one second: 0 is stored as 1, while 5 stays 5.
    services_.defaults.setValue(QLatin1StringView(SettingKeys::delaySeconds.name),
                                std::max(seconds, 1));
    // Needed even when the value did not change: clicking a checkable item toggles it, so choosing
    // the marked delay again would otherwise clear its mark.
    updateDelayChecks();
}

void MenuBarController::setRecordingDelay(int seconds) {
    // Unlike the capture delay, this one may be zero: 0 is kept and -1 becomes 0.
    services_.defaults.setValue(QLatin1StringView(SettingKeys::recordingDelaySeconds.name),
                                std::max(seconds, 0));
    updateDelayChecks();
}

void MenuBarController::openImage() {
    const auto path = services_.chooseImageFile();
    // No path means there is nothing to open, so neither an editor nor a failure is shown.
    if (!path)
        return;
    // The controller is the context, so the result is dropped if it is destroyed while the file is
    // still decoding, and the handler can use its services.
    loadImageFile(*path, this, [this](std::variant<QImage, QString> result) {
        if (const auto* image = std::get_if<QImage>(&result))
            services_.openInEditor(*image);
        else
            services_.showOpenFailure(std::get<QString>(result));
    });
}

void MenuBarController::openClipboardImage() {
    services_.openClipboardImage();
}

// None before showInTray(); afterwards whatever the tray reports, which may also be none, so
// callers must cope without a position.
std::optional<QRectF> MenuBarController::trayAnchor() const {
    return tray_ ? tray_->geometry() : std::nullopt;
}
