#include "platform/canberra/CanberraEventSound.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

// Runs in the test session, which has a private sound server; the driver variable is read
// when the sound opens its context, that is on its first play.
class CaptureSoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fallsBackOnlyWhenNothingPlays_data() {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<int>("fallbacks");
        QTest::newRow("theme sound on the sound server")
            << QByteArray("screen-capture") << QByteArray() << 0;
        QTest::newRow("no such sound in the theme")
            << QByteArray("vistrel-no-such-sound") << QByteArray() << 2;
        QTest::newRow("no usable driver")
            << QByteArray("screen-capture") << QByteArray("vistrel-missing-driver") << 2;
    }
    void fallsBackOnlyWhenNothingPlays() {
        QFETCH(QByteArray, event);
        QFETCH(QByteArray, driver);
        QFETCH(int, fallbacks);
        if (driver.isEmpty() && fallbacks == 0 && qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server in this session");
        if (driver.isEmpty())
            qunsetenv("CANBERRA_DRIVER");
        else
            qputenv("CANBERRA_DRIVER", driver);
        int rung = 0;
        CanberraEventSound sound(event, "test", [&] { ++rung; });
        sound.play();
        sound.play();
        qunsetenv("CANBERRA_DRIVER");
        QCOMPARE(rung, fallbacks);
    }

    // The sound plays on a detached thread of libcanberra's driver module (libcanberra-alsa,
    // -pulse…): a sound dropped as it ends, as when the program quits right after a capture,
    // must not unload the module under that thread.
    void droppedSoundKeepsItsDriverLoaded() {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server in this session");
        qunsetenv("CANBERRA_DRIVER");
        const auto driverLoaded = [] {
            QFile maps("/proc/self/maps");
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcanberra-");
        };
        {
            CanberraEventSound sound("screen-capture", "test", nullptr);
            sound.play();
            QVERIFY(driverLoaded());
        }
        QVERIFY(driverLoaded());
    }

    // Without a fallback a sound that cannot play is only noted in the log, each time, and
    // the program goes on.
    void withoutFallbackNothingHappens() {
        QLoggingCategory::setFilterRules(QStringLiteral("vistrel.platform.sound.debug=true"));
        const auto quiet = qScopeGuard([] {
            QLoggingCategory::setFilterRules(QString());
            qunsetenv("CANBERRA_DRIVER");
        });
        qputenv("CANBERRA_DRIVER", "vistrel-missing-driver");
        CanberraEventSound sound("screen-capture", "test", nullptr);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^no event sounds:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^event sound did not play:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^event sound did not play:"));
        sound.play();
        sound.play();
    }
};

QTEST_MAIN(CaptureSoundTest)
#include "tst_capture_sound.moc"
