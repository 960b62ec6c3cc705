#include "shell/MenuBarTray.h"
#include "support/EarlierEvents.h"

#include <QMenu>
#include <QTest>

// Offscreen there is never a tray, so the real icon is made and the notice path is what runs.
class MenuBarTrayTest : public QObject {
    Q_OBJECT

private:
    bool available_ = false;
    QStringList notices_;

    MenuBarTray::Services services(std::chrono::milliseconds grace, bool makesIcon) {
        return {
            [this] { return available_; },
            [this](const QString& title, const QString& body) { notices_ << title + u'|' + body; },
            grace, makesIcon};
    }

private Q_SLOTS:
    void init() {
        available_ = false;
        notices_.clear();
    }

    void saysOnceThatThereIsNoTray_data() {
        QTest::addColumn<bool>("makesIcon");
        QTest::newRow("with the real icon") << true;
        QTest::newRow("notice alone") << false;
    }

    void saysOnceThatThereIsNoTray() {
        QFETCH(bool, makesIcon);
        QMenu menu;
        MenuBarTray tray(services(std::chrono::milliseconds(0), makesIcon));
        tray.show(menu);
        QTRY_COMPARE(notices_.size(), 1);
        QVERIFY(tray.hasSaidNoTray());
        // How to reach the settings without the menu.
        QVERIFY(notices_.constFirst().contains(QLatin1StringView("vistrel settings")));
        QVERIFY(!tray.geometry());
        tray.show(menu);
        QVERIFY(earlierTimersHaveFired(std::chrono::milliseconds(0)));
        QCOMPARE(notices_.size(), 1);
    }

    // A panel that starts after the program (a login race) takes the icon: no notice.
    void trayAppearingWithinTheGracePeriod() {
        QMenu menu;
        MenuBarTray tray(services(std::chrono::milliseconds(100), false));
        tray.show(menu);
        available_ = true;
        QVERIFY(earlierTimersHaveFired(std::chrono::milliseconds(100)));
        QVERIFY(notices_.isEmpty());
        QVERIFY(!tray.hasSaidNoTray());
    }

    void trayPresent() {
        available_ = true;
        QMenu menu;
        MenuBarTray tray(services(std::chrono::milliseconds(0), false));
        tray.show(menu);
        QVERIFY(earlierTimersHaveFired(std::chrono::milliseconds(0)));
        QVERIFY(notices_.isEmpty());
    }
};

QTEST_MAIN(MenuBarTrayTest)
#include "tst_menu_bar_tray.moc"
