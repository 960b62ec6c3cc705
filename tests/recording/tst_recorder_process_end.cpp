// A recorder process that ends unasked after its start (killed, crashed): the program hands
// over the file that holds the recording, says truthfully whether anything was kept, and
// removes what would otherwise come back as a recording at the next start. The process here
// is a stand-in that answers the start and ends, leaving the files a real recorder leaves.
#include "recording/RecorderProcess.h"
#include "recording/RecorderProcessMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>

namespace {

QByteArray box(const char* type, const QByteArray& payload) {
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), size.data());
    return size + type + payload;
}

const QByteArray movieHeader = box("ftyp", "isom") + box("moov", QByteArray(100, 0));
// Built from the constant above, which must stay defined first: within one source file such
// objects are initialised in the order they are written.
const QByteArray movieWithFragment =
    movieHeader + box("moof", QByteArray(40, 2)) + box("mdat", QByteArray(500, 3));

// Both little-endian sizes share one buffer: the first 4 bytes go to the format chunk (16), the
// last 4 to the data chunk (the sample count in bytes). The RIFF size stays zero.
QByteArray wav(const QByteArray& samples) {
    QByteArray sizes(8, '\0');
    qToLittleEndian<quint32>(16, sizes.data());
    qToLittleEndian<quint32>(quint32(samples.size()), sizes.data() + 4);
    return QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE" + "fmt " + sizes.left(4) +
           QByteArray(16, 1) + "data" + sizes.mid(4) + samples;
}

// The two texts are compared word for word with what the process reports, so a change of wording
// in the program has to be made here as well.
const QString keptText = QStringLiteral("录制进程意外结束，录制已中断。已保留中断前录下的内容。");
const QString nothingText =
    QStringLiteral("录制进程意外结束，录制已中断。中断前还没有录下任何内容。");

} // namespace

class TestRecorderProcessEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Writes the shell script that every row runs. It waits for one line, the start request,
    // answers with a genuine encoded "started" reply and then reaches its end, which is the
    // unasked exit under test. The reply stands in single quotes in the script, so its encoding
    // must contain none.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        RecorderProcessMessages::Reply started;
        started.kind = RecorderProcessMessages::Reply::Kind::started;
        program_ = folder_.filePath(QStringLiteral("stand-in-recorder"));
        QFile script(program_);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nread -r start\nprintf '%s\\n' '" +
                     RecorderProcessMessages::encodeReply(started) + "'\n");
        // The script must be closed before it is run: its text may still be buffered, and Linux
        // can refuse to execute a file that is open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner));
    }

    void handsOverOnlyWhatHoldsTheRecording_data() {
        // The files the recorder was given, the first the one that holds the whole recording,
        // and what each held when it ended; "-" for a file never written.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<QString>("handedOver"); // empty for none
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("movie cut before its first fragment")
            << QStringList{"movie.mp4"} << QList<QByteArray>{movieHeader} << QString()
            << QStringList{"movie.mp4"};
        QTest::newRow("movie with a fragment")
            << QStringList{"movie.mp4"} << QList<QByteArray>{movieWithFragment}
            << QStringLiteral("movie.mp4") << QStringList{};
        // Nothing was written, so there is no file to hand over and none to remove, but the error
        // is still reported with the text for an empty recording.
        QTest::newRow("movie never written")
            << QStringList{"movie.mp4"} << QList<QByteArray>{"-"} << QString() << QStringList{};
        // Both files would pass as content, since the half-converted one has a complete fragment.
        // The order of the list decides: the first holds the whole recording, so it is handed over
        // and the other is removed.
        QTest::newRow("sound cut during its conversion: the samples, not the half file")
            << QStringList{"sound.m4a.wav", "sound.m4a"}
            << QList<QByteArray>{wav(QByteArray(960, 5)), movieWithFragment}
            << QStringLiteral("sound.m4a.wav") << QStringList{"sound.m4a"};
        QTest::newRow("sound before its first samples")
            << QStringList{"sound.m4a.wav", "sound.m4a"} << QList<QByteArray>{wav({}), "-"}
            << QString() << QStringList{"sound.m4a.wav"};
        // With the samples gone, the second file in the list is the recording and must survive.
        QTest::newRow("sound converted, samples already removed")
            << QStringList{"sound.m4a.wav", "sound.m4a"}
            << QList<QByteArray>{"-", movieWithFragment} << QStringLiteral("sound.m4a")
            << QStringList{};
    }

    void handsOverOnlyWhatHoldsTheRecording() {
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QString, handedOver);
        QFETCH(QStringList, removed);
        QTemporaryDir recording;
        QStringList files;
        for (qsizetype i = 0; i < names.size(); ++i) {
            files << recording.filePath(names[i]);
            // The file is skipped rather than created empty, so the process meets a path that
            // doesn't exist. For the others, the QFile goes out of scope at the end of each round,
            // which flushes and closes it before the recorder starts.
            if (contents[i] == "-")
                continue;
            QFile file(files.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents[i]);
        }

        RecorderProcess process(program_, {QStringLiteral("screen"), files.front()}, files);
        std::atomic<int> errors = 0;
        QString reported;
        // The text is stored before the counter goes up. The wait below watches the counter, so
        // once it reads 1 the text is complete.
        process.onError = [&](const QString& description) {
            reported = description;
            ++errors;
        };
        QCOMPARE(process.start(RecorderProcessMessages::encodeStart()), std::nullopt);
        // The exit is noticed some time after the start returns, so the test waits for the report,
        // for up to 30 seconds on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(errors.load(), 1, 30000);
        // Stopping a process that has already ended still returns the outcome, with the same text
        // as the error. The last check of the counter makes sure that this call doesn't report the
        // error a second time.
        const auto finished = process.stop();

        const QString expectedText = handedOver.isEmpty() ? nothingText : keptText;
        QCOMPARE(reported, expectedText);
        QCOMPARE(finished.failure, expectedText);
        QCOMPARE(finished.file, handedOver.isEmpty() ? QString() : recording.filePath(handedOver));
        if (!handedOver.isEmpty())
            QVERIFY(QFile::exists(finished.file));
        for (const QString& name : removed)
            QVERIFY2(!QFile::exists(recording.filePath(name)), qPrintable(name));
        QCOMPARE(errors.load(), 1);
    }

private:
    // Holds the script for the whole run and deletes it with the test object. The recordings go to
    // a fresh folder for each row, so no row sees another's files.
    QTemporaryDir folder_;
    QString program_;
};

QTEST_GUILESS_MAIN(TestRecorderProcessEnd)
#include "tst_recorder_process_end.moc"
