// The start's side of the hand-over when the running program holds its name but does not
// answer, on a private bus.
#include "shell/BusNames.h"
#include "shell/HandOver.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

// Takes every intent and never answers, as a program stuck in its event loop's caller would.
class SilentProgram : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    using QObject::QObject;

public Q_SLOTS:
    Q_SCRIPTABLE QString RunIntent(const QString&, QString&) {
        setDelayedReply(true);
        return {};
    }
};

} // namespace

class HandOverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aProgramThatDoesNotAnswerIsReportedInTheUsersWords_data() {
        QTest::addColumn<bool>("objectExported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("silent past the time limit")
            << true << QStringLiteral("正在运行的 Vistrel 在 1 秒内没有响应");
        QTest::newRow("its object missing")
            << false << QStringLiteral("正在运行的 Vistrel 没有响应。");
    }

    void aProgramThatDoesNotAnswerIsReportedInTheUsersWords() {
        QFETCH(bool, objectExported);
        QFETCH(QString, expected);
        const QString ownerName = QStringLiteral("silent-owner");
        QDBusConnection owner =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, ownerName);
        const auto disconnect =
            qScopeGuard([ownerName] { QDBusConnection::disconnectFromBus(ownerName); });
        QVERIFY(owner.registerService(Bus::serviceName));
        SilentProgram program;
        if (objectExported)
            QVERIFY(owner.registerObject(Bus::objectPath, Bus::interfaceName, &program,
                                         QDBusConnection::ExportScriptableSlots));

        HandOver handOver(QDBusConnection::sessionBus(), std::chrono::milliseconds(800));
        const HandOver::Result result =
            handOver.callRunningVistrel(Bus::runIntent, {QStringLiteral("ocr-clipboard")});
        QCOMPARE(result.outcome, HandOver::Outcome::failed);
        QVERIFY2(result.reason.startsWith(expected), qPrintable(result.reason));
        // Chinese alone: no English text of the bus beside the program's name.
        QString rest = result.reason;
        rest.remove(QStringLiteral("Vistrel"));
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(result.reason));
    }
};

QTEST_GUILESS_MAIN(HandOverTest)
#include "tst_hand_over.moc"
