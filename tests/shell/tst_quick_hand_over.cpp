// The `vistrel` command's quick way to the running program, through libdbus-1 alone, against
// the running program's own bus object on the test session's bus.
#include "shell/BusNames.h"
#include "shell/CommandLine.h"
#include "shell/CommandLineAdaptor.h"
#include "shell/QuickHandOver.h"

#include <QDBusConnection>
#include <QFuture>
#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent>

#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The test's own path: init registers the adaptor here and testTarget points the quick way at it,
// so both must use this one constant.
const QString objectPath = QStringLiteral("/test/quick");

// What the running program does with an intent.
enum class Answer { succeeds, fails, staysSilent };

// What one hand-over came to. An empty status is not the same as 0: it means the quick way settled
// nothing, while 0 and 1 are exit statuses.
struct Printed {
    std::optional<int> status;
    QByteArray out;
    QByteArray errors;
};

// Reads the stream from its start in chunks until fread gives 0: 300 bytes come as 256, then 44,
// then 0. An empty file gives an empty array.
QByteArray contentsOf(std::FILE* file) {
    // Writing left the position at the end, where a read would find nothing.
    std::rewind(file);
    QByteArray bytes;
    char chunk[256];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file))
        bytes.append(chunk, qsizetype(count));
    return bytes;
}

// Keeps what runningProgramTarget() fills in and replaces the name, path and timeout. The service
// name is this connection's unique one, so calls reach the test's object without it owning the
// program's name.
QuickHandOverTarget testTarget(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    QuickHandOverTarget target = runningProgramTarget();
    target.serviceName = QDBusConnection::sessionBus().baseService().toStdString();
    target.objectPath = objectPath.toStdString();
    target.timeout = timeout;
    return target;
}

// Hands `words` over on a worker while this thread serves the bus object.
Printed handOver(const QuickHandOverTarget& target, const QStringList& words,
                 int stopDescriptor = -1, const std::function<void()>& whileWaiting = {}) {
    // Temporary files stand in for standard output and the error stream, so that each can be
    // compared on its own; closing them also deletes them.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::tmpfile(), &std::fclose);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> errors(std::tmpfile(), &std::fclose);
    std::vector<std::string> texts;
    for (const QString& word : words)
        texts.push_back(word.toStdString());
    // The views point into `texts`, which must therefore be complete before they are made and stay
    // unchanged while the worker reads them.
    const std::vector<std::string_view> arguments(texts.cbegin(), texts.cend());
    // The hand-over blocks until it is answered, and the answer comes from the adaptor on this
    // thread. Called here directly, it would wait for itself.
    QFuture<std::optional<int>> status = QtConcurrent::run([&] {
        return handOverQuickly(target, arguments, stopDescriptor, out.get(), errors.get());
    });
    // Runs with the hand-over already started, so a test can act in the middle of the wait.
    if (whileWaiting)
        whileWaiting();
    // qWaitFor keeps the event loop turning, which is what lets the adaptor receive the call. Its
    // 60 s exceed the target's default 30 s, so the quick way's own timeout comes first.
    if (!QTest::qWaitFor([&] { return status.isFinished(); }, 60'000))
        return {};
    // The files are read only once the worker has finished, so two threads never use one stream
    // together.
    return {status.result(), contentsOf(out.get()), contentsOf(errors.get())};
}

} // namespace

// Lets a data table have an Answer column. The macro specialises a Qt template and so has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Answer)

class QuickHandOverTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CommandLineAdaptor> adaptor_;
    // Read when an intent arrives, not when the handler is set, so a test may change it after
    // init.
    Answer answer_ = Answer::succeeds;
    QList<Intent> intentsRun_;
    // The silent intents' answers, given at the end so that nothing is left waiting.
    QList<std::function<void(const IntentOutcome&)>> unanswered_;

private Q_SLOTS:
    // Runs before every data row, so each starts with a fresh adaptor, a succeeding answer and no
    // recorded intents.
    void init() {
        // The running program's own checks: the full command line's.
        adaptor_ = std::make_unique<CommandLineAdaptor>([](const QStringList& arguments) {
            const CommandLineRequest request = parseCommandLine(arguments);
            return request.kind == CommandLineRequest::Kind::invalid
                       ? std::optional(request.problem)
                       : std::nullopt;
        });
        adaptor_->setIntentHandler(
            [this](Intent intent, std::function<void(const IntentOutcome&)> done) {
                // Recorded before any answer, so that an intent left silent counts as run too.
                intentsRun_.append(intent);
                switch (answer_) {
                case Answer::succeeds:
                    done(IntentOutcome::success(QStringLiteral("已截取区域"),
                                                QStringLiteral("/home/截图 1.png")));
                    break;
                case Answer::fails:
                    done(IntentOutcome::failure(QStringLiteral("没有可用的截图")));
                    break;
                case Answer::staysSilent:
                    unanswered_.append(std::move(done));
                    break;
                }
            });
        // Only slots marked scriptable can be called over the bus. Registration fails if the path
        // is still taken, which is why cleanup frees it after each row.
        QVERIFY(QDBusConnection::sessionBus().registerObject(
            objectPath, Bus::interfaceName, adaptor_.get(),
            QDBusConnection::ExportScriptableSlots));
        answer_ = Answer::succeeds;
        intentsRun_.clear();
    }

    // The order matters: held answers are given while the adaptor still exists, and the object
    // leaves the bus before it is destroyed.
    void cleanup() {
        for (const auto& done : std::as_const(unanswered_))
            done(IntentOutcome::failure(QStringLiteral("done")));
        unanswered_.clear();
        QDBusConnection::sessionBus().unregisterObject(objectPath);
        adaptor_.reset();
    }

    void answersAsTheFullWayWould_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("errors");
        // Both texts of the success are expected on standard output, one to a line, with the
        // Chinese characters and the space in the path intact.
        QTest::newRow("capture: dialog and value")
            << "capture-area" << Answer::succeeds << 0
            << QByteArray("已截取区域\n/home/截图 1.png\n") << QByteArray();
        // A failure prints nothing on standard output; its text goes to the errors behind the
        // program's name, with status 1.
        QTest::newRow("capture refused") << "capture-window" << Answer::fails << 1 << QByteArray()
                                         << QByteArray("vistrel：没有可用的截图\n");
        QTest::newRow("a hot-key command")
            << "settings" << Answer::succeeds << 0 << QByteArray() << QByteArray();
    }

    void answersAsTheFullWayWould() {
        QFETCH(QString, word);
        QFETCH(Answer, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, errors);
        answer_ = answer;
        // Has to listen before the hand-over, as the signal may be emitted while handOver is still
        // waiting.
        QSignalSpy commandLines(adaptor_.get(), &CommandLineAdaptor::commandLineReceived);
        const Printed printed = handOver(testTarget(), {word});
        QCOMPARE(printed.status, std::optional(status));
        QCOMPARE(printed.out, out);
        QCOMPARE(printed.errors, errors);
        // A word that names an intent must have run it exactly once; any other must have arrived
        // as a command line of that single word.
        if (const auto intent = intentNamed(word)) {
            QCOMPARE(intentsRun_, QList<Intent>{*intent});
        } else {
            // Waited for, since the signal may come after handOver has returned.
            QTRY_COMPARE(commandLines.size(), 1);
            QCOMPARE(commandLines.at(0).at(0).toStringList(), QStringList{word});
        }
    }

    // What the quick way cannot settle goes to the full command line, untouched.
    void leavesTheRestToTheFullWay_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("busAddress");
        QTest::addColumn<bool>("ownerRuns");
        // The real address, so that the rows about words or a missing owner fail for that reason
        // alone and not for want of a bus.
        const QString bus = QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
        QTest::newRow("--help") << QStringList{"--help"} << bus << true;
        QTest::newRow("an unknown word") << QStringList{"capture-everything"} << bus << true;
        QTest::newRow("two words") << QStringList{"capture-area", "x"} << bus << true;
        QTest::newRow("no command") << QStringList{} << bus << true;
        QTest::newRow("recognising the clipboard") << QStringList{"ocr-clipboard"} << bus << true;
        QTest::newRow("nobody runs") << QStringList{"capture-area"} << bus << false;
        QTest::newRow("no bus address") << QStringList{"capture-area"} << QString() << true;
        QTest::newRow("a bus that is not there")
            << QStringList{"capture-area"} << "unix:path=/nonexistent/bus" << true;
        QTest::newRow("a transport it does not speak")
            << QStringList{"capture-area"} << "tcp:host=localhost,port=1" << true;
    }

    void leavesTheRestToTheFullWay() {
        QFETCH(QStringList, words);
        QFETCH(QString, busAddress);
        QFETCH(bool, ownerRuns);
        QuickHandOverTarget target = testTarget();
        target.busAddresses = busAddress.toStdString();
        // The bus can still be reached here, but nobody owns the name asked for.
        if (!ownerRuns)
            target.serviceName = "com.norvexa.vistrel.NobodyHere";
        const Printed printed = handOver(target, words);
        // The full command line does the work afterwards, so a status, a printed line or an intent
        // already run would be one too many.
        QCOMPARE(printed.status, std::nullopt);
        QVERIFY(printed.out.isEmpty() && printed.errors.isEmpty());
        QVERIFY(intentsRun_.isEmpty());
    }

    // A program that does not answer in time is said to hang, and not asked again: it may still
    // run the first call late, and a second one would capture twice.
    void aSilentProgramIsSaidToHang() {
        answer_ = Answer::staysSilent;
        // 300 ms keeps the test short. The status must be 1, not empty, as an empty one would send
        // the command on to the full way.
        const Printed printed =
            handOver(testTarget(std::chrono::milliseconds(300)), {QStringLiteral("capture-area")});
        QCOMPARE(printed.status, std::optional(1));
        QCOMPARE(printed.errors, QByteArray("vistrel：正在运行的 Vistrel 没有响应。\n"));
        QTRY_COMPARE(intentsRun_.size(), 1);
    }

    void aStopRequestEndsTheWait() {
        answer_ = Answer::staysSilent;
        int sockets[2];
        // A byte written to one end makes the other readable, which gives the quick way a stop
        // descriptor the test can trigger.
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
        const Printed printed =
            handOver(testTarget(), {QStringLiteral("capture-area")}, sockets[1], [&] {
                // Once the program has the call, as a user's Ctrl+C during the wait.
                QTRY_COMPARE(intentsRun_.size(), 1);
                QCOMPARE(::write(sockets[0], "\2", 1), 1);
            });
        ::close(sockets[0]);
        ::close(sockets[1]);
        QCOMPARE(printed.status, std::optional(1));
        // This text, unlike the one for a hanging program, shows that the stop request ended the
        // wait and not the 30 s timeout.
        QCOMPARE(printed.errors, QByteArray("vistrel：已中断。\n"));
    }
};

// Needs an event loop for the bus but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(QuickHandOverTest)
#include "tst_quick_hand_over.moc"
