/*
 * Keeps at most one settings window alive: show either makes and places a new one, or posts a page
 * request that the living window observes. window_ turns null by itself when a closed window is
 * deleted, so the next call starts afresh.
 */
#include "settings/SettingsWindowController.h"

#include "app/NotificationCenter.h"
#include "settings/SettingsLog.h"
#include "settings/SettingsWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

SettingsWindowController::SettingsWindowController(SettingsServices services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

// The window has no parent, so it is deleted here. It refers to services_ by reference and uses it
// in its own destructor, so it must go before the members do; deleting a null pointer does
// nothing.
SettingsWindowController::~SettingsWindowController() {
    delete window_;
}

SettingsWindow* SettingsWindowController::window() const {
    return window_;
}

void SettingsWindowController::show(SettingsPage page) {
    qCInfo(lcSettingsWindow).noquote()
        << (window_ ? "settings window brought forward on page" : "settings window opened on page")
        << toRaw(page);
    if (window_) {
        services_.notifications.post(QString::fromLatin1(Notifications::settingsPageRequested),
                                     QVariant::fromValue(page));
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new SettingsWindow(services_, page);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Before the window is first shown this rectangle usually has no title bar or borders yet,
        // so the centring is approximate.
        QRect frame = window_->frameGeometry();
        frame.moveCenter(available.center());
        // Never above the free area: the title bar is what moves the window.
        frame.moveTop(std::max(frame.top(), available.top()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        window_->move(frame.topLeft());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
