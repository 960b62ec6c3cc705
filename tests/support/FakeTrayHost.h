// A tray on the session bus for tests that drive the real program through its menu: it plays
// the StatusNotifierWatcher that desktop panels run, so Qt puts the program's tray icon and
// menu on the bus, where the test reads the menu's items and clicks them (com.canonical.dbusmenu).
// It must be on the bus before the program starts: Qt looks for a tray once.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

class FakeTrayHost : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    FakeTrayHost();
    ~FakeTrayHost() override;

    // False when another watcher owns the name.
    [[nodiscard]] bool isServing() const { return serving_; }
    // The bus names of the icons that registered, latest last.
    [[nodiscard]] QStringList items() const { return items_; }

    // Clicks the menu item of the icon registered by that bus name whose label is the text
    // (mnemonic marks ignored); false when the menu has no such item.
    [[nodiscard]] bool click(const QString& item, const QString& label) const;
    // The labels of the icon's menu items, in no particular order.
    [[nodiscard]] QStringList labels(const QString& item) const;

    [[nodiscard]] bool isHostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    // Menu item ids by label.
    [[nodiscard]] QList<std::pair<int, QString>> menuItems(const QString& item) const;

    QDBusConnection bus_;
    QStringList items_;
    bool serving_ = false;
};
