/*
 * Runs one intent at a time through an IntentRunner and checks the answer it gives and the calls
 * it makes. The runner's services are lambdas over the fixture's members: a test sets those
 * members, runToEnd() builds a runner and waits for its outcome, and the test then compares the
 * texts and the recorded calls. Capture, recording, the editor and the recognition result are
 * faked, while decoding uses the real decodeHandedImage on whichever thread the runner picks. The
 * last test leaves the runner out and reads the application's real clipboard.
 */
#include "app/CaptureEntries.h"
#include "app/RecordingEntries.h"
#include "ocr/OCRError.h"
#include "ocr/services/HandedImage.h"
#include "shell/IntentRunner.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QtConcurrentRun>

namespace {

// Answers with the readiness a test has set and notes which entry was called. A call does not
// change the state, so a countdown stays shown even after the call that would cancel it.
class FakeCapture final : public CaptureEntries {
public:
    Readiness readiness() const override { return state; }
    void startSelectionCapture() override { calls.append(QStringLiteral("selection")); }
    void captureFullScreen() override { calls.append(QStringLiteral("fullscreen")); }
    void captureDelayedWindow() override { calls.append(QStringLiteral("delayed window")); }
    void captureDelayedFullScreen() override { calls.append(QStringLiteral("delayed fullscreen")); }

    Readiness state = Readiness::ready;
    QStringList calls;
};

// The three answers are plain fields that a test sets independently. Stopping or cancelling only
// adds to calls and does not reset them.
class FakeRecording final : public RecordingEntries {
public:
    std::optional<Kind> runningKind() const override { return running; }
    bool isRegionOverlayOpen() const override { return overlay; }
    bool isCountdownShown() const override { return countdown; }
    void cancelCountdown() override { calls.append(QStringLiteral("cancel")); }
    void startScreenRecording(std::optional<QRect> region, bool forceDelay) override {
        // The plain intent must pass neither a region nor a forced delay. Either one is noted as
        // "odd start", which fails the row that expects "start".
        calls.append(region || forceDelay ? QStringLiteral("odd start") : QStringLiteral("start"));
    }
    // Region and sound starts leave no mark. A runner that used one of them for startRecording
    // would fail for lack of the expected "start".
    void startRegionRecording(bool) override {}
    void startAudioRecording(bool) override {}
    void stopRecording() override { calls.append(QStringLiteral("stop")); }

    std::optional<Kind> running;
    bool overlay = false;
    bool countdown = false;
    QStringList calls;
};

using Readiness = CaptureEntries::Readiness;
using Kind = RecordingEntries::Kind;

} // namespace

// Qt Test calls all slots on one object, so these members outlive a row and init() has to reset
// them. They serve in both directions: some feed the services, the others record what the runner
// did with them.
class IntentRunnerTest : public QObject {
    Q_OBJECT

    FakeCapture capture_;
    FakeRecording recording_;
    // When false, the capture service hands out a null pointer, which is how the runner learns
    // that the program is not ready.
    bool launched_ = true;
    // Holds either the image's encoded bytes or, as a QString, the reason why there are none.
    std::variant<QByteArray, QString> clipboardBytes_;
    QList<QThread*> decodingThreads_;
    QList<QSize> recognisedSizes_;
    // Called on a worker thread. It may throw, which plays the part of an engine that fails.
    std::function<OCRResult()> recognition_;
    QStringList copied_;
    // Empty means that the editor opened; a text is the reason it did not.
    std::optional<QString> editorProblem_;
    int editorOpenings_ = 0;

    // The lambdas capture the fixture and read its members when called, so a test can set those
    // before runToEnd(). They are matched to the fields of Services by position, so their order
    // matters.
    IntentRunner::Services services() {
        return {[this]() -> CaptureEntries* { return launched_ ? &capture_ : nullptr; },
                [this]() -> RecordingEntries& { return recording_; },
                [this] { return clipboardBytes_; },
                [this](const QByteArray& bytes) {
                    // Noted inside the service itself, so the entry shows the thread that really
                    // decodes.
                    decodingThreads_.append(QThread::currentThread());
                    return decodeHandedImage(bytes);
                },
                [this](const QImage& image) {
                    // Noted before recognition starts, so an empty list proves that the image
                    // never got this far.
                    recognisedSizes_.append(image.size());
                    // The task takes its own copy of the function. An exception thrown in it is
                    // kept in the future and comes out where the result is taken.
                    return QtConcurrent::run(recognition_);
                },
                [this](const QString& text) { copied_.append(text); },
                [this] {
                    ++editorOpenings_;
                    return editorProblem_;
                }};
    }

    // Waits with the event loop running, since an outcome that depends on a worker arrives through
    // it. The runner lives until the wait is over. After ten seconds without an outcome the result
    // is a failure reading "no answer", a text no row expects, so a hung run fails instead of
    // blocking the test.
    IntentOutcome runToEnd(Intent intent) {
        IntentRunner runner(services());
        std::optional<IntentOutcome> outcome;
        runner.run(intent, [&outcome](const IntentOutcome& o) { outcome = o; });
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 10'000))
            return IntentOutcome::failure(QStringLiteral("no answer"));
        return *outcome;
    }

private Q_SLOTS:
    void init() {
        capture_ = FakeCapture();
        recording_ = FakeRecording();
        launched_ = true;
        // A valid 4 by 4 image, so an OCR test reaches recognition unless it puts something else
        // here.
        clipboardBytes_ = encoded(filledImage(4, 4));
        decodingThreads_.clear();
        recognisedSizes_.clear();
        recognition_ = [] { return OCRResult{}; };
        copied_.clear();
        editorProblem_.reset();
        editorOpenings_ = 0;
    }

    // The last column lists every call the capture fake should have seen, in order. An empty list
    // means that the runner refused without touching it.
    void captures_data() {
        QTest::addColumn<Intent>("intent");
        QTest::addColumn<Readiness>("readiness");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        const QStringList selection{QStringLiteral("selection")};
        QTest::newRow("area") << Intent::captureArea << Readiness::ready << true
                              << QStringLiteral("已开始区域截图。") << selection;
        // Only the answer tells this intent from the area one: both go through
        // startSelectionCapture().
        QTest::newRow("window starts the same selection")
            << Intent::captureWindow << Readiness::ready << true
            << QStringLiteral("已开始窗口截图。") << selection;
        QTest::newRow("full screen")
            << Intent::captureFullScreen << Readiness::ready << true
            << QStringLiteral("已开始全屏截图。") << QStringList{QStringLiteral("fullscreen")};
        QTest::newRow("ignored while one runs")
            << Intent::captureArea << Readiness::busy << false
            << QStringLiteral("截图正在进行中，没有开始新的截图。") << QStringList{};
        // The runner still calls the usual entry, which does the cancelling. Only the answer
        // differs from the ready case, and it counts as a success.
        QTest::newRow("a countdown is cancelled, nothing started")
            << Intent::captureFullScreen << Readiness::countdownShown << true
            << QStringLiteral("已取消截图倒计时，没有开始新的截图。")
            << QStringList{QStringLiteral("fullscreen")};
        QTest::newRow("delayed window") << Intent::captureDelayedWindow << Readiness::ready << true
                                        << QStringLiteral("已开始延迟窗口截图。")
                                        << QStringList{QStringLiteral("delayed window")};
        QTest::newRow("delayed full screen") << Intent::captureDelayedFullScreen << Readiness::ready
                                             << true << QStringLiteral("已开始延迟全屏截图。")
                                             << QStringList{QStringLiteral("delayed fullscreen")};
        QTest::newRow("delayed window refused while an overlay is up")
            << Intent::captureDelayedWindow << Readiness::busy << false
            << QStringLiteral("截图正在进行中，没有开始新的截图。") << QStringList{};
        QTest::newRow("delayed full screen refused while an overlay is up")
            << Intent::captureDelayedFullScreen << Readiness::busy << false
            << QStringLiteral("截图正在进行中，没有开始新的截图。") << QStringList{};
        // Same rule for the delayed entries: the call goes through and the answer speaks of the
        // cancelled countdown.
        QTest::newRow("delayed capture during a countdown cancels it")
            << Intent::captureDelayedFullScreen << Readiness::countdownShown << true
            << QStringLiteral("已取消截图倒计时，没有开始新的截图。")
            << QStringList{QStringLiteral("delayed fullscreen")};
    }
    void captures() {
        QFETCH(Intent, intent);
        QFETCH(Readiness, readiness);
        QFETCH(bool, succeeds);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        capture_.state = readiness;
        const IntentOutcome outcome = runToEnd(intent);
        QCOMPARE(outcome.succeeded, succeeds);
        QCOMPARE(outcome.dialog, answer);
        QCOMPARE(capture_.calls, calls);
    }

    // With a null capture service there is nothing to call, so the runner has to answer with a
    // text of its own.
    void aCaptureBeforeLaunchingIsUnavailable() {
        launched_ = false;
        const IntentOutcome outcome = runToEnd(Intent::captureArea);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.dialog, QStringLiteral("Vistrel 尚未准备好，请先打开一次 App。"));
    }

    void annotateClipboard_data() {
        QTest::addColumn<bool>("launched");
        QTest::addColumn<std::optional<QString>>("problem");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("answer");
        const std::optional<QString> opens;
        QTest::newRow("opened") << true << opens << true
                                << QStringLiteral("已在编辑器中打开剪贴板图片。");
        // The editor's reason has to come back word for word as the answer.
        QTest::newRow("nothing to open")
            << true << std::optional(QStringLiteral("剪贴板里没有可识别的图片。")) << false
            << QStringLiteral("剪贴板里没有可识别的图片。");
        QTest::newRow("the reader's reason")
            << true << std::optional(QStringLiteral("图片太大，无法打开。")) << false
            << QStringLiteral("图片太大，无法打开。");
        // The editor would have opened here, so the failure can only come from the missing launch.
        QTest::newRow("before launching")
            << false << opens << false << QStringLiteral("Vistrel 尚未准备好，请先打开一次 App。");
    }
    void annotateClipboard() {
        QFETCH(bool, launched);
        QFETCH(std::optional<QString>, problem);
        QFETCH(bool, succeeds);
        QFETCH(QString, answer);
        launched_ = launched;
        editorProblem_ = problem;
        const IntentOutcome outcome = runToEnd(Intent::annotateClipboard);
        QCOMPARE(outcome.succeeded, succeeds);
        QCOMPARE(outcome.dialog, answer);
        // Before launching the editor must not be asked at all. Afterwards it is asked exactly
        // once, even when it reports a problem.
        QCOMPARE(editorOpenings_, launched ? 1 : 0);
    }

    void recordings_data() {
        QTest::addColumn<Intent>("intent");
        QTest::addColumn<std::optional<Kind>>("running");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        const std::optional<Kind> none;
        QTest::newRow("start") << Intent::startRecording << none << false << false << true
                               << QStringLiteral("已开始录屏。")
                               << QStringList{QStringLiteral("start")};
        // A running sound recording blocks a screen recording too: it is enough that some kind is
        // running.
        QTest::newRow("start while one runs")
            << Intent::startRecording << std::optional(Kind::audio) << false << false << false
            << QStringLiteral("已有录制正在进行。") << QStringList{};
        QTest::newRow("start while the region is picked")
            << Intent::startRecording << none << true << false << false
            << QStringLiteral("正在选择录制区域，没有开始新的录屏。") << QStringList{};
        // Unlike a capture, where the entry itself cancels, the runner has to call
        // cancelCountdown() here and must not start anything afterwards.
        QTest::newRow("start during the countdown cancels it")
            << Intent::startRecording << none << false << true << true
            << QStringLiteral("已取消录屏倒计时，没有开始录屏。")
            << QStringList{QStringLiteral("cancel")};
        // One stop intent serves both kinds, and the answer is the same for a sound recording.
        QTest::newRow("stop a sound recording")
            << Intent::stopRecording << std::optional(Kind::audio) << false << false << true
            << QStringLiteral("已停止录屏。") << QStringList{QStringLiteral("stop")};
        QTest::newRow("stop with nothing recording")
            << Intent::stopRecording << none << false << false << false
            << QStringLiteral("当前没有正在进行的录制。") << QStringList{};
    }
    void recordings() {
        QFETCH(Intent, intent);
        QFETCH(std::optional<Kind>, running);
        QFETCH(bool, overlay);
        QFETCH(bool, countdown);
        QFETCH(bool, succeeds);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        // No row sets more than one of these, so the order in which the runner asks about them is
        // not pinned down here.
        recording_.running = running;
        recording_.overlay = overlay;
        recording_.countdown = countdown;
        const IntentOutcome outcome = runToEnd(intent);
        QCOMPARE(outcome.succeeded, succeeds);
        QCOMPARE(outcome.dialog, answer);
        QCOMPARE(recording_.calls, calls);
    }

    // An empty readProblem leaves the image from init() on the clipboard, so those rows go on to
    // recognition. The others stop at the reading.
    void clipboardText_data() {
        QTest::addColumn<QString>("readProblem");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("answer");
        QTest::newRow("no image") << QStringLiteral("剪贴板里没有可识别的图片。") << QString()
                                  << false << false << QStringLiteral("剪贴板里没有可识别的图片。");
        QTest::newRow("the reader's reason")
            << QStringLiteral("图片太大，无法打开。") << QString() << false << false
            << QStringLiteral("图片太大，无法打开。");
        // Text of nothing but white space counts as no text: the intent fails and nothing is
        // copied.
        QTest::newRow("blank text") << QString() << QStringLiteral(" \n\t") << false << false
                                    << QStringLiteral("未识别到文字。");
        QTest::newRow("engine error passed on")
            << QString() << QString() << true << false << QStringLiteral("识别引擎无法启动");
        // The indentation and the line break must survive: trimming may decide whether there is
        // text, but must not alter what is copied.
        QTest::newRow("text kept as recognised")
            << QString() << QStringLiteral("  indented\nsecond") << false << true
            << QStringLiteral("已识别文字并复制到剪贴板。");
    }
    void clipboardText() {
        QFETCH(QString, readProblem);
        QFETCH(QString, recognised);
        QFETCH(bool, throws);
        QFETCH(bool, succeeds);
        QFETCH(QString, answer);
        // Assigning a QString switches the variant from bytes to a reason.
        if (!readProblem.isEmpty())
            clipboardBytes_ = readProblem;
        // Captures copies, because the worker may still be running this after a wait that timed
        // out.
        recognition_ = [recognised, throws]() -> OCRResult {
            if (throws)
                throw OCRError(QStringLiteral("识别引擎无法启动"));
            return {recognised, {}};
        };
        const IntentOutcome outcome = runToEnd(Intent::ocrClipboard);
        QCOMPARE(outcome.succeeded, succeeds);
        QCOMPARE(outcome.dialog, answer);
        if (succeeds) {
            // The recognised text travels in value, while dialog holds only the confirmation.
            QCOMPARE(outcome.value, recognised);
            QCOMPARE(copied_, QStringList{recognised});
        } else {
            // A failure must leave the clipboard as the user had it.
            QVERIFY(copied_.isEmpty());
        }
    }

    // The clipboard's image is decoded on a worker (a large screenshot took the interface
    // seconds), under the bounds of an image handed over from a file or a pipe.
    void clipboardImagesAreDecodedOffTheInterfaceUnderOneBound_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a screenshot") << encoded(filledImage(64, 48)) << QString();
        // A small file that claims more pixels than a file or a pipe may hand over.
        QImage vast(10050, 10000, QImage::Format_Mono);
        // 10050 × 10000 is 100.5 million pixels, yet at one bit each they take only about 12.6 MB
        // in memory, and a single repeated value compresses to a small PNG.
        vast.fill(1);
        QTest::newRow("past the pixel bound of handed images")
            << encoded(vast) << QStringLiteral("图片的像素过多，无法识别。");
        QTest::newRow("not an image")
            << QByteArray("\x89PNG not really") << QStringLiteral("未在所选内容中找到图片。");
    }
    void clipboardImagesAreDecodedOffTheInterfaceUnderOneBound() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        clipboardBytes_ = bytes;
        // The text must not be blank, or the good image would end as a failure for lack of text.
        recognition_ = [] { return OCRResult{QStringLiteral("text"), {}}; };
        const IntentOutcome outcome = runToEnd(Intent::ocrClipboard);
        QCOMPARE(decodingThreads_.size(), 1);
        // The test runs on the interface's thread, so any other thread here means that decoding
        // did not hold it up.
        QVERIFY(decodingThreads_.first() != QThread::currentThread());
        QCOMPARE(outcome.succeeded, problem.isEmpty());
        if (problem.isEmpty()) {
            QCOMPARE(recognisedSizes_, QList<QSize>{QSize(64, 48)});
        } else {
            QCOMPARE(outcome.dialog, problem);
            // A refused image must not reach the recogniser.
            QVERIFY(recognisedSizes_.isEmpty());
        }
    }

    // The clipboard read as the editor window reads it, with its reasons.
    void theApplicationsClipboardIsReadWithReasons_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Only the size and the encoded bytes are compared later, so the picture's content does
        // not matter.
        QImage(6, 3, QImage::Format_RGB32).save(&buffer, "PNG");
        QTest::newRow("png") << QStringLiteral("image/png") << png << QString();
        QTest::newRow("text only") << QStringLiteral("text/plain") << QByteArray("just text")
                                   << QStringLiteral("剪贴板里没有可识别的图片。");
        // The reason differs from the one the same bytes get as a handed image above: this read
        // has its own wording for a picture that cannot be decoded.
        QTest::newRow("a broken png")
            << QStringLiteral("image/png") << QByteArray("\x89PNG not really")
            << QStringLiteral("无法读取这个图片。");
    }
    void theApplicationsClipboardIsReadWithReasons() {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        auto* data = new QMimeData;
        data->setData(type, bytes);
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        const auto read = readApplicationClipboardImage();
        const auto readBytes = readApplicationClipboardImageBytes();
        if (problem.isEmpty()) {
            QCOMPARE(std::get<QImage>(read).size(), QSize(6, 3));
            // The second read hands back the PNG exactly as it was put there, not decoded and
            // encoded again.
            QCOMPARE(std::get<QByteArray>(readBytes), bytes);
        } else {
            // In the failing rows only the decoding read is held to a reason.
            QCOMPARE(std::get<QString>(read), problem);
        }
    }
};

// The clipboard needs a QGuiApplication, so the variant without a GUI would not do here.
QTEST_MAIN(IntentRunnerTest)
#include "tst_intent_runner.moc"
