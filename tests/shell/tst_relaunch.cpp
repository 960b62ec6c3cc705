#include "shell/Relaunch.h"

#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "shell/SingleInstance.h"
#include "support/ProgramBusName.h"

#include <QDBusConnection>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting it takes a while.
constexpr int startTimeout = 30'000;

// The order of the steps, with the real name and the real start.
struct Recorded {
    QStringList steps;
    bool startSucceeds = true;
};

RelaunchSteps fakeSteps(Recorded& log) {
    return {
        [&log] { log.steps << QStringLiteral("release keys"); },
        [&log] { log.steps << QStringLiteral("bind keys"); },
        [&log] { log.steps << QStringLiteral("release name"); },
        [&log] { log.steps << QStringLiteral("claim name"); },
        [&log] {
            log.steps << QStringLiteral("start");
            return log.startSucceeds;
        },
        [&log] { log.steps << QStringLiteral("quit"); },
    };
}

} // namespace

class RelaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsInOrder() {
        Recorded started;
        QVERIFY(relaunch(fakeSteps(started)));
        QCOMPARE(started.steps, (QStringList{"release keys", "release name", "start", "quit"}));

        Recorded failed;
        failed.startSucceeds = false;
        QVERIFY(!relaunch(fakeSteps(failed)));
        QCOMPARE(failed.steps,
                 (QStringList{"release keys", "release name", "start", "claim name", "bind keys"}));
    }

    // This test plays the running program: it owns the name, stores a new language and
    // relaunches; the new program must become the one instance, with the language kept.
    void theNewProgramIsTheOneInstance() {
        QVERIFY(!programNameOwned());
        SingleInstance instance(QDBusConnection::sessionBus(),
                                [](const QStringList&) { return std::nullopt; });
        QCOMPARE(instance.claim(), SingleInstance::Claim::owned);
        AppSettings::shared().setAppLanguage(AppLanguage::english);

        RelaunchSteps steps = relaunchSteps(instance, nullptr, program);
        bool quitAsked = false;
        steps.quit = [&quitAsked] { quitAsked = true; };
        QVERIFY(relaunch(steps));
        QVERIFY(quitAsked);

        QTRY_VERIFY_WITH_TIMEOUT(programNameOwner() != 0, startTimeout);
        const uint newProgram = programNameOwner();
        QVERIFY(newProgram != uint(QCoreApplication::applicationPid()));
        auto stop = qScopeGuard([newProgram] { ::kill(pid_t(newProgram), SIGTERM); });

        // A later start hands over to it and ends; the new program stays the one.
        QProcess later;
        later.start(program, {});
        QVERIFY(later.waitForFinished(startTimeout));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(programNameOwner(), newProgram);
        QCOMPARE(
            UserDefaults(UserDefaults::shared().filePath()).string(QStringLiteral("appLanguage")),
            std::optional(QStringLiteral("en")));
        QCOMPARE(instance.claim(), SingleInstance::Claim::taken);

        stop.dismiss();
        ::kill(pid_t(newProgram), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!programNameOwned(), startTimeout);
    }
};

QTEST_GUILESS_MAIN(RelaunchTest)
#include "tst_relaunch.moc"
