// What a recorder that never finished its file left: whether it holds anything to play, told
// from the file's own structure whatever its name.
#include "recording/RecordedContent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The size field counts its own header: 4 bytes of size and 4 of type on top of the payload,
// big-endian as in every MP4 box.
QByteArray box(const char* type, const QByteArray& payload) {
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), size.data());
    return size + type + payload;
}

// A box that says it is `declared` bytes long, of which only the header reached the disk.
QByteArray cutBox(const char* type, quint32 declared, const QByteArray& written = {}) {
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(declared, size.data());
    return size + type + written;
}

// A 32-bit size of 1 announces that the real size follows the type as 64 bits, so the header is 16
// bytes long. The two sizes are built together and then split around the type.
QByteArray largeBox(const char* type, quint64 declared, const QByteArray& written) {
    QByteArray sizes(12, '\0');
    qToBigEndian<quint32>(1, sizes.data());
    qToBigEndian<quint64>(declared, sizes.data() + 4);
    return sizes.left(4) + type + sizes.mid(4) + written;
}

QByteArray movieHeader() {
    return box("ftyp", "isom\0\0\2\0isomiso6mp41") + box("moov", box("mvhd", QByteArray(100, 0)));
}

// RIFF sizes are little-endian and count the data alone, unlike the MP4 boxes above, whose size
// includes the header.
QByteArray riffChunk(const char* id, const QByteArray& data, quint32 declared) {
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(declared, size.data());
    return id + size + data;
}

// The header a WAV keeps current while it records: 16 bytes of format, then the samples.
QByteArray wav(const QByteArray& samples) {
    return QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE" +
           riffChunk("fmt ", QByteArray(16, 1), 16) +
           riffChunk("data", samples, quint32(samples.size()));
}

} // namespace

class TestRecordedContent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toldFromTheFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("content");
        const QByteArray header = movieHeader();
        const QByteArray fragment =
            box("moof", QByteArray(40, 2)) + box("mdat", QByteArray(500, 3));
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("movie header only") << header << false;
        // Thirty bytes less ends the file inside the movie header's own payload, before any media
        // could follow.
        QTest::newRow("movie header cut short") << header.left(header.size() - 30) << false;
        QTest::newRow("movie with a fragment") << header + fragment << true;
        // Only 100 of the declared 4000 bytes are there, yet some payload of a fragment is enough
        // to count as content. The next row keeps just the 8-byte header and expects the opposite.
        QTest::newRow("movie with its fragment cut short")
            << header + cutBox("moof", 4000, QByteArray(100, 2)) << true;
        QTest::newRow("fragment header alone, nothing after it")
            << header + cutBox("moof", 4000) << false;
        QTest::newRow("media data with a 64-bit size, cut short")
            << header + largeBox("mdat", quint64(1) << 33, QByteArray(64, 4)) << true;
        // A declared size of 0 means that the box runs to the end of the file, so it must not be
        // taken for an empty one.
        QTest::newRow("media data to the end of the file")
            << header + cutBox("mdat", 0, QByteArray(64, 4)) << true;
        QTest::newRow("free space after the header")
            << header + box("free", QByteArray(64, 0)) << false;
        // A size of 3 can't hold the 8-byte header, so there is no way to step to the next box.
        // What can't be read counts as content, so that a recording isn't given up on a guess.
        QTest::newRow("box smaller than its own header: unreadable, kept")
            << header + cutBox("free", 3, QByteArray(64, 0)) << true;
        QTest::newRow("WAV header only") << wav({}) << false;
        QTest::newRow("WAV with samples") << wav(QByteArray(960, 5)) << true;
        // The data chunk declares 0 bytes while 960 follow. The bytes on disk win over the size in
        // the header, which may lag behind them when a recorder is cut off.
        QTest::newRow("WAV whose header still says no samples")
            << wav({}) + QByteArray(960, 5) << true;
        // Twenty bytes hold the 12-byte RIFF start and the 8-byte head of the format chunk, but
        // none of the format itself.
        QTest::newRow("WAV cut inside its header") << wav({}).left(20) << false;
        QTest::newRow("WAV cut before its format") << QByteArray("RIFF\0\0") << false;
        QTest::newRow("file of another kind") << QByteArray("ID3\3\0\0\0\0\0\0\xff\xfb") << true;
    }

    void toldFromTheFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, content);
        QTemporaryDir folder;
        // The name has no suffix, so the answer can come only from the bytes.
        const QString path = folder.filePath(QStringLiteral("recording"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing flushes the buffered bytes; without it the check, which opens the path on its
        // own, could see a shorter file.
        file.close();
        QCOMPARE(holdsRecordedContent(path), content);
    }

    void aMissingFileHoldsNothing() {
        QTemporaryDir folder;
        QVERIFY(!holdsRecordedContent(folder.filePath(QStringLiteral("never-written.mp4"))));
    }
};

QTEST_GUILESS_MAIN(TestRecordedContent)
#include "tst_recorded_content.moc"
