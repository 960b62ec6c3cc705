// How the program names and draws itself where the desktop shows it: the shortcut texts of the
// tray beside the settings', the program's icon, the settings pages' icons without a theme.
#include "app/HotKeyShortcut.h"
#include "platform/CarbonKeys.h"
#include "settings/AboutSettingsView.h"
#include "shell/LogoKeyName.h"
#include "shell/MenuBarItems.h"
#include "shell/MenuIcons.h"
#include "shell/SettingsWiring.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class ProgramLooksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tray once read "Meta+A" where the settings read "Super+A" for the same key.
    void theTrayNamesKeysAsTheSettingsDo_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::newRow("Super+A") << quint32(0) << Carbon::controlMask;
        QTest::newRow("Ctrl+Alt+A") << quint32(0) << (Carbon::commandMask | Carbon::optionMask);
        QTest::newRow("every modifier")
            << quint32(13)
            << (Carbon::commandMask | Carbon::optionMask | Carbon::shiftMask | Carbon::controlMask);
    }
    void theTrayNamesKeysAsTheSettingsDo() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        nameLogoKeySuper();
        const HotKeyShortcut shortcut{keyCode, modifiers};
        QCOMPARE(menuKeySequence(shortcut).toString(QKeySequence::NativeText),
                 shortcut.displayString());
    }

    // The About page showed no program icon: the program had none of its own.
    void theAboutPageShowsTheProgramIcon() {
        useProgramIcon();
        QVERIFY(!QApplication::windowIcon().isNull());
        AboutSettingsView about(
            [](const QUrl&, const std::function<void(bool)>& done) { done(true); });
        bool shown = false;
        for (const QLabel* label : about.findChildren<QLabel*>())
            shown = shown || !label->pixmap().isNull();
        QVERIFY(shown);
    }

    // Without an icon theme the sidebar's rows once had no icons at all.
    void everySettingsPageHasAnIconWithoutATheme() {
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
        for (const SettingsPage page : allCases<SettingsPage>()) {
            const QImage drawn = settingsPageIcon(page, Qt::black).pixmap(QSize(16, 16)).toImage();
            QVERIFY(!drawn.isNull());
            bool inked = false;
            for (int y = 0; y < drawn.height() && !inked; ++y)
                for (int x = 0; x < drawn.width() && !inked; ++x)
                    inked = qAlpha(drawn.pixel(x, y)) > 0;
            QVERIFY2(inked, qPrintable(QString(toRaw(page))));
        }
        QIcon::setThemeName(theme);
    }
};

QTEST_MAIN(ProgramLooksTest)
#include "tst_program_looks.moc"
