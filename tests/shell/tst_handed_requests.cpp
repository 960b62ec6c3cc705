// Another program's requests to the running Vistrel, end to end: the command line of a second
// start, the bus, and what the running program does and answers.
#include "support/ProgramBusName.h"
#include "support/TestImages.h"

#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
// The program runs under the sanitizers: starting and recognising take a while.
constexpr int slowTimeout = 120'000;

struct Finished {
    int exitCode = -1;
    QByteArray output;
};

Finished runToEnd(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(slowTimeout) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll()};
}

int countWindows() {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^OCR 结果$")});
    search.waitForFinished();
    int count = 0;
    for (const QByteArray& line : search.readAllStandardOutput().split('\n'))
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

// Whether every result window went.
bool closeResultWindows() {
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--name"),
                       QStringLiteral("^OCR 结果$"), QStringLiteral("windowclose"),
                       QStringLiteral("%@")});
    return QTest::qWaitFor([] { return countWindows() == 0; }, 30'000);
}

QByteArray textPng(QSize size = QSize(420, 90), int quality = -1) {
    return encoded(textImage(size, {10, 10, 400, 70}, 36, QStringLiteral("Hello Vistrel")), "PNG",
                   quality);
}

} // namespace

class HandedRequestsTest : public QObject {
    Q_OBJECT

    QProcess running_;
    QTemporaryDir folder_;

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        running_.setProcessChannelMode(QProcess::ForwardedChannels);
        running_.start(program, {});
        QTRY_VERIFY_WITH_TIMEOUT(programNameOwned(), slowTimeout);
    }
    void cleanupTestCase() {
        running_.terminate();
        running_.waitForFinished(slowTimeout);
    }

    void bytesWithoutAnImageGetTheErrorAndNoWindow() {
        const QString notes = writeFile(QStringLiteral("notes.png"), "no picture in here");
        const Finished finished = runToEnd({QStringLiteral("ocr"), notes});
        QCOMPARE(finished.exitCode, 1);
        QVERIFY2(finished.output.contains("未在所选内容中找到图片。"), finished.output.constData());
        // The program handles requests in turn: once the next one's window is up, a window of
        // this one would be too.
        const Finished next =
            runToEnd({QStringLiteral("ocr"), writeFile(QStringLiteral("next.png"), textPng())});
        QVERIFY2(next.exitCode == 0, next.output.constData());
        QVERIFY(QTest::qWaitFor([] { return countWindows() >= 1; }, slowTimeout));
        QCOMPARE(countWindows(), 1);
        QVERIFY(closeResultWindows());
    }

    void twoImagesOpenTwoWindows() {
        const QString image = writeFile(QStringLiteral("hello.png"), textPng());
        const Finished first = runToEnd({QStringLiteral("ocr"), image});
        QVERIFY2(first.exitCode == 0, first.output.constData());
        // The same image again, this time on standard input.
        const Finished second = runToEnd({QStringLiteral("ocr"), QStringLiteral("-")}, textPng());
        QVERIFY2(second.exitCode == 0, second.output.constData());
        // Asked until it holds once: a window search can miss one while others come and go.
        QVERIFY(QTest::qWaitFor([] { return countWindows() == 2; }, slowTimeout));
        QVERIFY(closeResultWindows());
    }

    // A pipe hands its bytes over a chunk at a time; an uncompressed screen is several
    // megabytes, many chunks. The running program answers once it has decoded the image, so
    // success means the whole image arrived.
    void aScreenshotPipedToStandardInputArrivesWhole() {
        const QByteArray png = textPng(QSize(1920, 1080), 100);
        QVERIFY(png.size() > 4 * 1024 * 1024);
        const Finished finished = runToEnd({QStringLiteral("ocr"), QStringLiteral("-")}, png);
        QVERIFY2(finished.exitCode == 0, finished.output.constData());
    }

    void aMissingFileIsReportedByTheCaller() {
        const Finished finished =
            runToEnd({QStringLiteral("ocr"), folder_.filePath(QStringLiteral("absent.png"))});
        QCOMPARE(finished.exitCode, 1);
        QVERIFY2(finished.output.contains("absent.png"), finished.output.constData());
    }

    void clipboardCommandsWithOnlyTextFail() {
        QProcess clip;
        clip.start(QStringLiteral("xclip"),
                   {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        clip.write("only words here");
        clip.closeWriteChannel();
        QVERIFY(clip.waitForFinished());
        const Finished finished = runToEnd({QStringLiteral("ocr-clipboard")});
        QCOMPARE(finished.exitCode, 1);
        QVERIFY2(finished.output.contains("剪贴板里没有可识别的图片。"),
                 finished.output.constData());
        // Nothing opens in the editor either, and the command says so.
        const Finished annotate = runToEnd({QStringLiteral("annotate-clipboard")});
        QCOMPARE(annotate.exitCode, 1);
        QVERIFY2(annotate.output.contains("剪贴板里没有可识别的图片。"),
                 annotate.output.constData());
    }

    void intentsAnswerWithWhatTheyDid_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("nothing to stop")
            << "stop-recording" << 1 << QStringLiteral("当前没有正在进行的录制。");
        QTest::newRow("area capture") << "capture-area" << 0 << QStringLiteral("已开始区域截图。");
        // The area selection of the row before is still up: nothing new starts, and it says so.
        QTest::newRow("window capture during the selection")
            << "capture-window" << 1 << QStringLiteral("截图正在进行中，没有开始新的截图。");
        QTest::newRow("delayed window capture during the selection")
            << "capture-delayed-window" << 1
            << QStringLiteral("截图正在进行中，没有开始新的截图。");
        QTest::newRow("delayed full-screen capture during the selection")
            << "capture-delayed-fullscreen" << 1
            << QStringLiteral("截图正在进行中，没有开始新的截图。");
    }
    void intentsAnswerWithWhatTheyDid() {
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QFETCH(QString, answer);
        const Finished finished = runToEnd({command});
        QCOMPARE(finished.exitCode, exitCode);
        QVERIFY2(finished.output.contains(answer.toUtf8()), finished.output.constData());
    }
};

QTEST_MAIN(HandedRequestsTest)
#include "tst_handed_requests.moc"
