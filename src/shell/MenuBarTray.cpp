#include "shell/MenuBarTray.h"

#include "app/AppInfo.h"
#include "app/AppLog.h"
#include "platform/DesktopNotifications.h"
#include "shell/MenuIcons.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>

MenuBarTray::Services MenuBarTray::systemServices() {
    return {
        &QSystemTrayIcon::isSystemTrayAvailable,
        [](const QString& title, const QString& body) {
            // Also where a notification server would swallow it or none runs: whoever started
            // the program from a terminal reads it there.
            std::fprintf(stderr, "%s\n%s\n", title.toLocal8Bit().constData(),
                         body.toLocal8Bit().constData());
            postDesktopNotification(title, body, [](bool delivered) {
                if (!delivered)
                    qCInfo(lcApp) << "no notification server took the no-tray notice";
            });
        },
    };
}

MenuBarTray::MenuBarTray(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {
    graceTimer_.setSingleShot(true);
    connect(&graceTimer_, &QTimer::timeout, this, &MenuBarTray::checkTray);
}

MenuBarTray::~MenuBarTray() = default;

void MenuBarTray::show(QMenu& menu) {
    if (services_.makesIcon && !icon_) {
        // Made even without a tray: a tray that appears later takes the icon by itself.
        icon_ = std::make_unique<QSystemTrayIcon>();
        icon_->setIcon(programIcon());
        icon_->setToolTip(tr("%1 — 截图与标注").arg(appDisplayName()));
        icon_->setContextMenu(&menu);
        // Most trays send a plain click as "trigger": it opens the same menu.
        connect(icon_.get(), &QSystemTrayIcon::activated, this,
                [&menu](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        menu.popup(QCursor::pos());
                });
        icon_->show();
    }
    if (!services_.isAvailable())
        graceTimer_.start(services_.grace);
}

std::optional<QRectF> MenuBarTray::geometry() const {
    if (!icon_ || !icon_->isVisible())
        return std::nullopt;
    const QRect area = icon_->geometry();
    if (area.isEmpty())
        return std::nullopt;
    return QRectF(area);
}

void MenuBarTray::checkTray() {
    if (saidNoTray_ || services_.isAvailable())
        return;
    saidNoTray_ = true;
    services_.notify(
        tr("%1 正在运行，但没有系统托盘").arg(appDisplayName()),
        tr("这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；"
           "在终端运行 vistrel settings 可以打开设置。")
            .arg(appDisplayName()));
}
