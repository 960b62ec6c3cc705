// What the recorder process accepts from its command line and its input: it is a command
// anyone can run, so it writes only where the program would have it write, and takes only
// start requests the program could have made.
#include "recording/RecorderProcessMain.h"
#include "recording/RecorderProcessMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace RecorderProcessMessages;

namespace {

// A request that is accepted as it stands. The refusal rows change one field of it at a time, so a
// refusal can be traced to that field. Its fractions (.5 and .25) are exact in binary, which lets
// the round trip be compared without rounding trouble.
ScreenRecorder::StartRequest regionRequest() {
    ScreenRecorder::StartRequest request;
    request.display = {7, QStringLiteral("DP-1"), QRect(1920, 0, 3840, 2160), true};
    request.sourceRect = QRectF(10.5, 20, 640.25, 480);
    request.pixelsPerPoint = 2;
    request.systemAudio = true;
    request.width = 1280.5;
    request.height = 960;
    return request;
}

} // namespace

class TestRecorderProcessInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordingPaths_data() {
        QTest::addColumn<QString>("path"); // under the fixture's root, "@" for another folder
        QTest::addColumn<bool>("accepted");
        QTest::newRow("new file in a recording's folder") << "recording-abc/movie.mp4" << true;
        QTest::newRow("suffix of another kind") << "recording-abc/movie.sh" << false;
        QTest::newRow("no name before the suffix") << "recording-abc/.mp4" << false;
        QTest::newRow("file already there") << "recording-abc/taken.mp4" << false;
        // The link points to nothing, so a plain existence check, which follows links, would call
        // the place free. Writing there would create the link's target instead.
        QTest::newRow("link in the file's place") << "recording-abc/link.mp4" << false;
        QTest::newRow("folder of another name") << "other/movie.mp4" << false;
        // The inner folder has a fitting name and exists, but its parent isn't the root itself.
        QTest::newRow("folder deeper down") << "recording-abc/recording-in/movie.mp4" << false;
        // The link leads to the very folder that the first row accepts, so only the link itself
        // can be the ground for refusal.
        QTest::newRow("linked folder") << "recording-link/movie.mp4" << false;
        // Resolved, this is the path of the first row; it is refused for the ".." alone.
        QTest::newRow("path with a way back")
            << "recording-abc/../recording-abc/movie.mp4" << false;
        QTest::newRow("outside the root") << "@recording-abc/movie.mp4" << false;
        QTest::newRow("relative path") << "" << false;
    }
    // Builds the same folders under two roots and then asks about one path. Because the second
    // root has a matching recording folder, the "@" row differs from the accepted one only in
    // where it lies.
    void recordingPaths() {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        for (const QTemporaryDir* base : {&root, &elsewhere}) {
            QDir folder(base->path());
            QVERIFY(folder.mkpath("recording-abc/recording-in") && folder.mkpath("other"));
            // Sets the same owner-only permissions on every folder, whatever the umask, so that
            // permissions can't be what tells the rows apart.
            for (const char* name : {"recording-abc", "recording-abc/recording-in", "other"})
                QFile::setPermissions(folder.filePath(name),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile taken(QDir(root.path()).filePath("recording-abc/taken.mp4"));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link("/nonexistent", root.filePath("recording-abc/link.mp4")));
        QVERIFY(QFile::link(root.filePath("recording-abc"), root.filePath("recording-link")));

        QString full =
            path.startsWith('@') ? elsewhere.filePath(path.mid(1)) : root.path() + '/' + path;
        // The empty row stands for a relative path, which can't be written in the table because
        // the others are all put under a root.
        if (path.isEmpty())
            full = QStringLiteral("recording-abc/movie.mp4");
        const auto refused = refusedRecordingPath(full, root.path(), {QStringLiteral("mp4")});
        // A refusal comes back as a text, and nothing means accepted, so the two flags must
        // differ. If a good path is refused, the text is printed as the message of the failed
        // test.
        QVERIFY2(refused.has_value() != accepted, qPrintable(refused.value_or(QString())));
    }

    // Compares field by field, so that a field lost in encoding or decoding is named by the check
    // that fails. The microphone keeps its default here.
    void startRequestCrossesWhole() {
        const auto decoded = decodeCommand(encodeStart(regionRequest()));
        QVERIFY(decoded && decoded->request);
        QCOMPARE(decoded->command, Command::start);
        const ScreenRecorder::StartRequest& request = *decoded->request;
        const ScreenRecorder::StartRequest expected = regionRequest();
        QCOMPARE(request.display, expected.display);
        QCOMPARE(request.sourceRect, expected.sourceRect);
        QCOMPARE(request.pixelsPerPoint, expected.pixelsPerPoint);
        QCOMPARE(request.systemAudio, expected.systemAudio);
        QCOMPARE(request.microphone, expected.microphone);
        QCOMPARE(request.width, expected.width);
        QCOMPARE(request.height, expected.height);

        // Without a region the field must come back as absent, not as an empty rectangle, which is
        // refused as a region in the rows below.
        ScreenRecorder::StartRequest whole = expected;
        whole.sourceRect.reset();
        const auto wholeDecoded = decodeCommand(encodeStart(whole));
        QVERIFY(wholeDecoded && wholeDecoded->request);
        QCOMPARE(wholeDecoded->request->sourceRect, std::nullopt);
    }

    void unacceptableCommands_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("stop");
        QTest::newRow("unknown command") << QByteArray(R"({"command":"delete"})");
        QTest::newRow("no command") << QByteArray(R"({"request":{}})");
        // Applies one change to the valid request and encodes it, so these rows go through the
        // program's own encoder and the refusal has to come from the decoder.
        auto startWith = [](auto change) {
            ScreenRecorder::StartRequest request = regionRequest();
            change(request);
            return encodeStart(request);
        };
        // JSON has no number for NaN or infinity, so the decoder must not let whatever is sent in
        // their place pass as a size.
        QTest::newRow("width not a number")
            << startWith([](auto& request) { request.width = std::nan(""); });
        QTest::newRow("infinite height")
            << startWith([](auto& request) { request.height = INFINITY; });
        // A finite number, so checking for NaN and infinity isn't enough; the size needs an upper
        // limit too.
        QTest::newRow("movie wider than any screen")
            << startWith([](auto& request) { request.width = 1e9; });
        QTest::newRow("empty region")
            << startWith([](auto& request) { request.sourceRect = QRectF(0, 0, 0, 10); });
        QTest::newRow("pixels per point below one")
            << startWith([](auto& request) { request.pixelsPerPoint = 0.5; });
        // Written by hand: width, height and scale are fine, and only the display is absent.
        QTest::newRow("display without geometry")
            << QByteArray(R"({"command":"start","request":{"width":10,"height":10,)"
                          R"("pixelsPerPoint":1}})");
    }
    void unacceptableCommands() {
        QFETCH(QByteArray, line);
        QCOMPARE(decodeCommand(line).has_value(), false);
    }

    void repliesCrossWhole() {
        // A finished reply that carries a file, a failure and a notice at once, the texts in
        // Chinese so that the encoding of non-ASCII characters is covered as well.
        const Reply finished{
            Reply::Kind::finished,
            false,
            QString(),
            {QStringLiteral("/a/b.mp4"), QStringLiteral("磁盘已满"), QStringLiteral("丢帧")}};
        const auto decoded = decodeReply(encodeReply(finished));
        QVERIFY(decoded);
        QCOMPARE(decoded->kind, Reply::Kind::finished);
        QCOMPARE(decoded->end.file, finished.end.file);
        QCOMPARE(decoded->end.failure, finished.end.failure);
        QCOMPARE(decoded->end.notice, finished.end.notice);

        // Here failure and notice are absent, and they must stay so. If they came back as empty
        // texts, a success would look like a failure without a reason.
        const auto success = decodeReply(encodeReply(
            {Reply::Kind::finished, false, QString(), {QStringLiteral("/a/b.mp4"), std::nullopt}}));
        QVERIFY(success);
        QCOMPARE(success->end.failure, std::nullopt);
        QCOMPARE(success->end.notice, std::nullopt);

        // A text with a line break still travels as one line.
        const QByteArray line =
            encodeReply({Reply::Kind::brokeOff, false, QStringLiteral("一\n二"), {}});
        // One reply is one line, so a raw line break would split it in two for the reader. The
        // text must still come back with its break.
        QVERIFY(!line.contains('\n'));
        QCOMPARE(decodeReply(line)->text, QStringLiteral("一\n二"));
        // A reply of an unknown kind gives no value at all, so the caller never gets one with a
        // kind made up for it.
        QVERIFY(!decodeReply("{\"reply\":\"exploded\"}"));
    }
};

QTEST_GUILESS_MAIN(TestRecorderProcessInput)
#include "tst_recorder_process_input.moc"
