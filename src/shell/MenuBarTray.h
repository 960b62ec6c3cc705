// The tray icon that shows the menu. Without a tray (GNOME without an indicator extension) the
// program keeps running on its hot keys and command line, and says so once in a desktop
// notification, after a grace period in which a panel that starts late can still appear.
#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;

class MenuBarTray : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<bool()> isAvailable;
        std::function<void(const QString& title, const QString& body)> notify;
        std::chrono::milliseconds grace{10000};
        // False in tests: the notice alone is checked, with no icon on any tray.
        bool makesIcon = true;
    };
    [[nodiscard]] static Services systemServices();

    explicit MenuBarTray(Services services, QObject* parent = nullptr);
    ~MenuBarTray() override;

    // Shows the icon with the menu, and starts the wait for a tray when none is there.
    void show(QMenu& menu);

    // The icon's place on screen; none without a tray.
    [[nodiscard]] std::optional<QRectF> geometry() const;
    [[nodiscard]] bool hasSaidNoTray() const { return saidNoTray_; }

private:
    void checkTray();

    Services services_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QTimer graceTimer_;
    bool saidNoTray_ = false;
};
