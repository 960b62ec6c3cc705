// The reasons the program's other file users give when a file operation fails underneath: in
// the interface's words (the Chinese source texts here), never Qt's or the C library's English.
#include "platform/AutostartEntry.h"
#include "recording/WavFile.h"
#include "shell/StartRequest.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

using FileOperation = std::function<QString()>;

QString home(const QString& relative) {
    return QDir::homePath() + u'/' + relative;
}

// The autostart rows set up their own obstacle at this path, so it has to name the folder that
// installAutostartEntry and removeAutostartEntry work in.
QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/autostart");
}

// Gives the reason alone, and an empty string when the image was read. An unexpected success then
// fails the test, because no row expects an empty reason.
QString readImage(const QString& path) {
    const auto read = readImageArgument(path);
    const QString* problem = std::get_if<QString>(&read);
    return problem ? *problem : QString();
}

QString openWav(const QString& path) {
    QString error;
    return WavReader::open(path, &error) ? QString() : error;
}

QString createWav(const QString& path) {
    QString error;
    return WavWriter::create(path, 48'000, 2, &error) ? QString() : error;
}

} // namespace

// Lets the data table carry an operation as a column. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FileOperation)

class FileErrorTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, so no row sees what another left
    // behind.
    void init() {
        // A plain file where a folder is expected; as root, permissions would not stop a write.
        QFile plain(home(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    void cleanup() {
        QFile::remove(home(QStringLiteral("plain.txt")));
        // One row leaves a plain file at this path, others may leave a folder. QFile::remove takes
        // the file, removeRecursively on the next line takes the folder.
        QFile::remove(autostartFolder());
        QDir(autostartFolder()).removeRecursively();
    }

    // The rows only store their operations. The table is filled before init() has made plain.txt,
    // so running them here would be too early.
    void reasonsAreInTheInterfaceLanguage_data() {
        QTest::addColumn<FileOperation>("operation");
        QTest::addColumn<QString>("reason");
        const QString missing = QStringLiteral("文件或文件夹不存在");
        const QString notAFolder = QStringLiteral("路径中有一项不是文件夹");
        QTest::newRow("image handed on the command line, missing")
            << FileOperation([] { return readImage(home(QStringLiteral("missing.png"))); })
            << missing;
        QTest::newRow("sound file read, missing")
            << FileOperation([] { return openWav(home(QStringLiteral("missing.wav"))); })
            << missing;
        QTest::newRow("sound file written into a missing folder")
            << FileOperation([] { return createWav(home(QStringLiteral("missing/sound.wav"))); })
            << missing;
        QTest::newRow("sound file written under a file")
            << FileOperation([] { return createWav(home(QStringLiteral("plain.txt/sound.wav"))); })
            << notAFolder;
        QTest::newRow("autostart entry written where its folder is a file") << FileOperation([] {
            // Puts a plain file where the folder belongs. QFile::copy does not overwrite, so the
            // path must be free beforehand.
            QFile::copy(home(QStringLiteral("plain.txt")), autostartFolder());
            const auto problem =
                installAutostartEntry({QStringLiteral("vistrel.desktop"), QStringLiteral("Vistrel"),
                                       QStringLiteral("/usr/bin/vistrel")});
            return problem.value_or(QString());
        }) << notAFolder;
        QTest::newRow("autostart entry removed where a folder stands") << FileOperation([] {
            // The inner folder keeps vistrel.desktop from being empty, so it could not be removed
            // as an empty folder either.
            QDir().mkpath(autostartFolder() + QStringLiteral("/vistrel.desktop/inside"));
            return removeAutostartEntry(QStringLiteral("vistrel.desktop")).value_or(QString());
        }) << QStringLiteral("这是一个文件夹");
    }

    void reasonsAreInTheInterfaceLanguage() {
        QFETCH(FileOperation, operation);
        QFETCH(QString, reason);
        const QString problem = operation();
        // Only the end is compared: the wording in front of the reason may differ between
        // operations.
        QVERIFY2(problem.endsWith(reason), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(FileErrorTextsTest)
#include "tst_file_error_texts.moc"
