/*
 * Checks what a start decides from its surroundings: whether the session is one to warn about, and
 * which interface language to load. Slots ending in _data feed their rows to the slot of the same
 * name, one run per row. The session checks pass in a lookup function in place of the real
 * environment, so the session running the tests has no say. The language checks write a settings
 * file first and then open UserDefaults on it.
 */
#include "shell/StartupChecks.h"

#include "app/hud/ToastPanel.h"
#include "app/hud/ToastPresenter.h"
#include "support/SettingsFile.h"

#include <QHash>
#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

class StartupChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sessionProblem_data() {
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<bool>("problem");
        QTest::newRow("x11") << "x11"
                             << "" << false;
        QTest::newRow("nothing said") << ""
                                      << "" << false;
        QTest::newRow("tty with a display") << "tty"
                                            << "" << false;
        QTest::newRow("wayland") << "wayland"
                                 << "" << true;
        QTest::newRow("Wayland in capitals") << "Wayland"
                                             << "" << true;
        QTest::newRow("only a Wayland display") << ""
                                                << "wayland-0" << true;
        // A Wayland display counts even against the session type: x11 with wayland-1 is a problem,
        // while x11 with an empty display is not.
        QTest::newRow("x11 type with a Wayland display") << "x11"
                                                         << "wayland-1" << true;
    }

    void sessionProblem() {
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(bool, problem);
        const QHash<QString, QString> environment{{"XDG_SESSION_TYPE", sessionType},
                                                  {"WAYLAND_DISPLAY", waylandDisplay}};
        // The leading colons pick the free function, as this slot has the same name and would hide
        // it. A variable missing from the hash reads as an empty string.
        const auto found = ::sessionProblem(
            [&](const char* name) { return environment.value(QString::fromLatin1(name)); });
        // A mismatch returns here, so the optional is dereferenced below only when it holds a
        // text.
        QCOMPARE(found.has_value(), problem);
        if (problem)
            QVERIFY(found->contains(QStringLiteral("X11")));
    }

    // The warning is a long sentence: gone with a confirmation's 1.6 s, nobody could read it.
    void theSessionWarningStaysToBeRead() {
        ToastPresenter presenter(ToastTiming{}, false);
        const auto wayland = [](const char* name) {
            return QString::fromLatin1(name) == QLatin1StringView("XDG_SESSION_TYPE")
                       ? QStringLiteral("wayland")
                       : QString();
        };
        warnAboutSession(presenter, wayland);
        // A QPointer turns null if the panel is deleted, so the later checks never touch a dead
        // one.
        QPointer<ToastPanel> panel = presenter.currentToast();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->message(), *::sessionProblem(wayland));
        // A confirmation shown after it, with the same timing, has faded and gone.
        ToastPresenter confirmations(ToastTiming{}, false);
        // The confirmation serves as the clock, which spares a fixed wait. It has a presenter of
        // its own so that it cannot take the warning's place.
        confirmations.showToast(QStringLiteral("已保存"));
        QPointer<ToastPanel> confirmation = confirmations.currentToast();
        QVERIFY(confirmation && confirmation->isVisible());
        // Hidden and deleted both count as gone. The 30 seconds are only an upper limit, as the
        // check is polled.
        QTRY_VERIFY_WITH_TIMEOUT(!confirmation || !confirmation->isVisible(), 30'000);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(presenter.currentToast(), panel.data());
    }

    void noWarningUnderX11() {
        ToastPresenter presenter(ToastTiming{}, false);
        warnAboutSession(presenter, [](const char* name) {
            return QString::fromLatin1(name) == QLatin1StringView("XDG_SESSION_TYPE")
                       ? QStringLiteral("x11")
                       : QString();
        });
        QVERIFY(!presenter.currentToast());
    }

    void interfaceLanguage_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("language"); // empty: none to load
        QTest::newRow("japanese") << QByteArray(R"({"AppleLanguages":["ja"]})") << "ja";
        // Only the first entry of the list decides.
        QTest::newRow("german first") << QByteArray(R"({"AppleLanguages":["de","ja"]})") << "de";
        QTest::newRow("simplified chinese")
            << QByteArray(R"({"AppleLanguages":["zh-Hans"]})") << "";
        QTest::newRow("mainland chinese") << QByteArray(R"({"AppleLanguages":["zh-CN"]})") << "";
        QTest::newRow("traditional chinese has its translation")
            << QByteArray(R"({"AppleLanguages":["zh-Hant"]})") << "zh-Hant";
        // The stored tag comes back unchanged: zh-TW, not zh-Hant.
        QTest::newRow("taiwan") << QByteArray(R"({"AppleLanguages":["zh-TW"]})") << "zh-TW";
    }

    void interfaceLanguage() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, language);
        QVERIFY(writeSettingsFile(stored));
        UserDefaults defaults(settingsPath());
        // No language becomes an empty string here, to match the rows that expect none.
        QCOMPARE(::interfaceLanguage(defaults).value_or(QString()), language);
    }

    // No translation ships for it: nothing is installed and the texts stay Chinese.
    void aLanguageWithoutTranslationsStaysChinese() {
        QVERIFY(writeSettingsFile(R"({"AppleLanguages":["ko"]})"));
        UserDefaults defaults(settingsPath());
        QVERIFY(!installInterfaceLanguage(defaults));
        // Without a translator that knows the text, translate returns its source text.
        QCOMPARE(QCoreApplication::translate("StartupChecks", "截图"), QStringLiteral("截图"));
    }
};

QTEST_MAIN(StartupChecksTest)
#include "tst_startup_checks.moc"
