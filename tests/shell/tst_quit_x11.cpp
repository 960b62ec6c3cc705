// The real program ends for certain, whatever window is open: through its tray menu's quit and
// through a stop signal from the session. It then lets go of the bus name, so the next start
// becomes the one program (and can take the keys) instead of handing over to nobody.
#include "support/FakeTrayHost.h"
#include "support/ProgramBusName.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting and ending it takes a while.
constexpr int startTimeout = 30'000;

// A visible window of the process with this exact title.
bool showsWindow(qint64 pid, const QString& title) {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                  QStringLiteral("^%1$").arg(title)});
    return search.waitForFinished(startTimeout) && search.exitCode() == 0 &&
           !search.readAllStandardOutput().trimmed().isEmpty();
}

// The program with its interface in Chinese, whatever the session's language.
struct Running {
    Running() {
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LANG"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
        QObject::connect(&process, &QProcess::readyRead, [this] { output += process.readAll(); });
    }
    ~Running() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(startTimeout);
        }
    }
    QProcess process;
    QByteArray output;
};

enum class Ending { trayQuit, terminate };

} // namespace

Q_DECLARE_METATYPE(Ending)

class QuitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY(tray_.isServing());
        QCOMPARE(programNameOwner(), 0U);
    }

    void endsWithAnyWindowOpen_data() {
        QTest::addColumn<QStringList>("menuItems");
        QTest::addColumn<QStringList>("windowTitles");
        QTest::addColumn<Ending>("ending");
        const QStringList library{QStringLiteral("Pin 图库")};
        const QStringList settings{QStringLiteral("设置…")};
        const QStringList settingsTitle{QStringLiteral("设置")};
        const QStringList both = settings + library;
        const QStringList bothTitles = settingsTitle + library;
        // The library refuses its close (it only hides); Qt's own quit stops closing windows at
        // the first refusal, and any other window still open then turned the quit back.
        QTest::newRow("library, tray quit") << library << library << Ending::trayQuit;
        QTest::newRow("library, SIGTERM") << library << library << Ending::terminate;
        QTest::newRow("settings, tray quit") << settings << settingsTitle << Ending::trayQuit;
        QTest::newRow("settings, SIGTERM") << settings << settingsTitle << Ending::terminate;
        QTest::newRow("library and settings, tray quit") << both << bothTitles << Ending::trayQuit;
        QTest::newRow("library and settings, SIGTERM") << both << bothTitles << Ending::terminate;
    }

    void endsWithAnyWindowOpen() {
        QFETCH(QStringList, menuItems);
        QFETCH(QStringList, windowTitles);
        QFETCH(Ending, ending);
        const qsizetype iconsBefore = tray_.items().size();
        Running vistrel;
        vistrel.process.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(programNameOwner() == uint(vistrel.process.processId()),
                                 startTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(tray_.items().size() > iconsBefore, startTimeout);
        const QString icon = tray_.items().constLast();

        for (qsizetype i = 0; i < menuItems.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(tray_.click(icon, menuItems.at(i)), startTimeout);
            QTRY_VERIFY2_WITH_TIMEOUT(showsWindow(vistrel.process.processId(), windowTitles.at(i)),
                                      qPrintable(tray_.labels(icon).join(u", ")), startTimeout);
        }

        if (ending == Ending::trayQuit)
            QVERIFY(tray_.click(icon, QStringLiteral("退出 Vistrel")));
        else
            vistrel.process.terminate();
        QVERIFY2(vistrel.process.waitForFinished(startTimeout), vistrel.output.constData());
        QCOMPARE(vistrel.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(vistrel.process.exitCode() == 0, vistrel.output.constData());
        QTRY_COMPARE_WITH_TIMEOUT(programNameOwner(), 0U, startTimeout);
    }

private:
    FakeTrayHost tray_;
};

QTEST_GUILESS_MAIN(QuitTest)
#include "tst_quit_x11.moc"
