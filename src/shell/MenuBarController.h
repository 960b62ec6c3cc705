// The tray menu: built once, then kept current (the shortcut texts that mirror the global hot
// keys, the recording items that turn into stop items, the check marks of both delay lists,
// the recent captures), with every command handed to the subsystem that does the work.
// Main thread only.
#pragma once

#include "app/CaptureEntries.h"
#include "app/ClipboardEntries.h"
#include "app/HotKeyAction.h"
#include "shell/MenuBarServices.h"
#include "shell/MenuIcons.h"

#include <QMenu>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class MenuBarTray;
class RecentCapturesMenu;

class MenuBarController final : public QObject, public ClipboardEntries {
    Q_OBJECT
public:
    // Builds the menu; no tray icon shows it until showInTray().
    MenuBarController(CaptureEntries& capture, MenuBarServices services, QObject* parent = nullptr);
    ~MenuBarController() override;

    // Puts the menu behind the tray icon, or says once that there is no tray.
    void showInTray(std::unique_ptr<MenuBarTray> tray);

    [[nodiscard]] QMenu& menu() { return menu_; }
    [[nodiscard]] QMenu& delayMenu() { return delayMenu_; }
    [[nodiscard]] QMenu& recordingDelayMenu() { return recordingDelayMenu_; }
    [[nodiscard]] QMenu& recentMenu() { return recentMenu_; }
    [[nodiscard]] RecentCapturesMenu& recentCaptures() { return *recentCaptures_; }

    void updateKeyEquivalents();
    void updateRecordingItems();
    // The check marks of both delay lists, from the stored delays.
    void updateDelayChecks();

    void setDelay(int seconds);
    void setRecordingDelay(int seconds);
    // Asks for an image file and opens it in the editor; a file that cannot be decoded gets
    // an alert.
    void openImage();
    void openClipboardImage() override;

private:
    QAction* addItem(QMenu& menu, const QString& title, MenuSymbol symbol,
                     std::function<void()> command = {});
    QAction* addShortcutItem(QMenu& menu, const QString& title, MenuSymbol symbol,
                             HotKeyAction action, std::function<void()> command);
    void buildMenu();
    void buildCaptureItems();
    void buildRecordingItems();
    void buildOtherItems();
    void fillDelayMenu(QMenu& menu, std::function<void(int)> choose);
    [[nodiscard]] std::optional<QRectF> trayAnchor() const;

    CaptureEntries& capture_;
    MenuBarServices services_;
    QMenu menu_;
    QMenu delayMenu_;
    QMenu recordingDelayMenu_;
    QMenu recentMenu_;
    // The bundled icons' colour: the menu's text colour.
    QColor ink_;
    std::map<HotKeyAction, QAction*> shortcutMenuItems_;
    std::map<RecordingEntries::Kind, QAction*> recordingItems_;
    QList<QAction*> delayedRecordingItems_;
    std::unique_ptr<RecentCapturesMenu> recentCaptures_;
    std::unique_ptr<MenuBarTray> tray_;
};
