#include "platform/SystemErrorText.h"
#include "recording/RecordingDelivery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records what the delivery asked of the user and the workspace.
struct Recorder {
    std::optional<QString> answer; // the save dialog's choice; none cancels
    QStringList asked;
    QStringList alerts;     // the recording went wrong
    QStringList saveAlerts; // the recording is whole but could not be saved
    QStringList opened;
    QStringList revealed;
    QStringList toasts;
    QStringList kept; // told where the only copy stays

    RecordingDelivery::Services services() {
        return {
            .askSaveLocation =
                [this](const QString& folder, const QString& name, const QString& extension) {
                    asked << folder + u'|' + name + u'|' + extension;
                    return answer;
                },
            .showFailureAlert = [this](const QString& text) { alerts << text; },
            .open = [this](const QString& path) { opened << path; },
            .reveal = [this](const QString& path) { revealed << path; },
            .toast = [this](const QString& text) { toasts << text; },
            .showSaveAlert = [this](const QString& text) { saveAlerts << text; },
            .showKeptFile = [this](const QString& file) { kept << file; },
        };
    }
};

// Runs one test function of this program again in a mount namespace of its own with a
// 256 KiB tmpfs, whose path it finds in VISTREL_TEST_SMALL_FS. Skips where namespaces or
// tmpfs mounts are not allowed.
void runInsideSmallFileSystem(const char* function) {
    QTemporaryDir mountPoint;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VISTREL_TEST_SMALL_FS", mountPoint.path());
    child.setProcessEnvironment(environment);
    child.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                            "mount -t tmpfs -o size=256k vistrel-test \"$1\" && echo mounted && "
                            "exec \"$2\" \"$3\"",
                            "sh", mountPoint.path(), QCoreApplication::applicationFilePath(),
                            QString::fromLatin1(function)});
    if (!child.waitForStarted())
        QSKIP("unshare is not available");
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!output.startsWith("mounted"))
        QSKIP(qPrintable("no small tmpfs can be mounted here: " + output.trimmed()));
    QVERIFY2(child.exitCode() == 0, qPrintable(output));
}

} // namespace

class RecordingDeliveryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freeDestinationSkipsTakenNames_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "a.mp4"
                              << "a.mp4";
        QTest::newRow("taken") << QStringList{"a.mp4"} << "a.mp4"
                               << "a-2.mp4";
        QTest::newRow("two taken") << QStringList{"a.mp4", "a-2.mp4"} << "a.mp4"
                                   << "a-3.mp4";
        QTest::newRow("dots in the name") << QStringList{"v.1.mov"} << "v.1.mov"
                                          << "v.1-2.mov";
        QTest::newRow("no extension") << QStringList{"rec"} << "rec"
                                      << "rec-2";
    }
    void freeDestinationSkipsTakenNames() {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString& file : existing)
            QVERIFY(writeFile(folder.filePath(file), "x"));
        QCOMPARE(freeDestination(folder.path(), name), folder.filePath(expected));
    }

    void movesIntoTheChosenFolder_data() {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::addColumn<RecordingFinishedAction>("action");
        QTest::newRow("same file system, reveal") << false << RecordingFinishedAction::openPath;
        QTest::newRow("across file systems, play") << true << RecordingFinishedAction::autoPlay;
        QTest::newRow("nothing") << false << RecordingFinishedAction::none;
    }
    void movesIntoTheChosenFolder() {
        QFETCH(bool, otherFileSystem);
        QFETCH(RecordingFinishedAction, action);
        QTemporaryDir temporary;
        std::unique_ptr<QTemporaryDir> target;
        if (otherFileSystem) {
            target = std::make_unique<QTemporaryDir>("/dev/shm/vistrel-delivery-XXXXXX");
            if (!target->isValid() ||
                QStorageInfo(target->path()).device() == QStorageInfo(temporary.path()).device())
                QSKIP("no second file system to move across");
        } else {
            target = std::make_unique<QTemporaryDir>();
        }
        const QString file = temporary.filePath("Vistrel-1.mp4");
        QVERIFY(writeFile(file, "movie"));
        // Recordings are written private; once delivered they are the user's like any file.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        // An older recording of the same name stays as it is.
        QVERIFY(writeFile(target->filePath("Vistrel-1.mp4"), "older"));

        Recorder user;
        RecordingDelivery delivery(user.services());
        const mode_t savedMask = ::umask(027);
        const auto delivered = delivery.deliver({file, "mp4", target->path(), true, action});
        ::umask(savedMask);
        QCOMPARE(delivered, target->filePath("Vistrel-1-2.mp4"));
        QCOMPARE(readFile(*delivered), QByteArray("movie"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(*delivered).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
        QCOMPARE(readFile(target->filePath("Vistrel-1.mp4")), QByteArray("older"));
        QVERIFY(!QFile::exists(file));
        QVERIFY(user.asked.isEmpty() && user.alerts.isEmpty());
        QCOMPARE(user.opened, action == RecordingFinishedAction::autoPlay ? QStringList{*delivered}
                                                                          : QStringList{});
        QCOMPARE(user.revealed, action == RecordingFinishedAction::openPath
                                    ? QStringList{*delivered}
                                    : QStringList{});
        QCOMPARE(user.toasts, QStringList{"已保存录制文件"});
    }

    // The only copy of the recording: cancelling the dialog keeps it and says where it is.
    void withoutAFolderAsksAndCancelKeeps() {
        QTemporaryDir temporary;
        QTemporaryDir documents;
        const QString file = temporary.filePath("rec.mp3");
        QVERIFY(writeFile(file, "sound"));
        Recorder user;
        RecordingDelivery delivery(user.services());
        QCOMPARE(delivery.deliver(
                     {file, "mp3", documents.path(), false, RecordingFinishedAction::openPath}),
                 std::nullopt);
        QCOMPARE(user.asked, QStringList{documents.path() + "|rec.mp3|mp3"});
        QCOMPARE(readFile(file), QByteArray("sound"));
        // Told in a message that stays, not in a HUD message gone before a path is read.
        QCOMPARE(user.kept, QStringList{file});
        QVERIFY(user.toasts.isEmpty());
        QVERIFY(user.alerts.isEmpty() && user.saveAlerts.isEmpty() && user.revealed.isEmpty());
    }

    // A recording that broke off goes into the folder without a question, and the one alert
    // says both what went wrong and where the recording is.
    void brokenOffRecordingIsPutAwayWithOneAlert_data() {
        QTest::addColumn<bool>("folderUsable");
        QTest::newRow("into the folder") << true;
        QTest::newRow("folder gone") << false;
    }
    void brokenOffRecordingIsPutAwayWithOneAlert() {
        QFETCH(bool, folderUsable);
        QTemporaryDir temporary;
        QTemporaryDir videos;
        const QString file = temporary.filePath("rec.mp4");
        QVERIFY(writeFile(file, "first minutes"));
        const QString folder = folderUsable ? videos.path() : videos.filePath("gone");
        Recorder user;
        RecordingDelivery delivery(user.services());
        const auto delivered =
            delivery.deliver({file, "mp4", folder, true, RecordingFinishedAction::openPath,
                              QStringLiteral("无法写入影片文件（磁盘空间不足）")});
        QVERIFY(user.asked.isEmpty());
        QCOMPARE(user.alerts.size(), 1);
        QVERIFY(user.alerts.first().contains("无法写入影片文件（磁盘空间不足）"));
        const QString where = folderUsable ? videos.filePath("rec.mp4") : file;
        QCOMPARE(delivered.has_value(), folderUsable);
        QVERIFY2(user.alerts.first().contains(where), qPrintable(user.alerts.first()));
        QCOMPARE(readFile(where), QByteArray("first minutes"));
        QVERIFY(user.revealed.isEmpty());
    }

    // The chosen folder is on a small file system that the recording does not fit: nothing is
    // left there under the real name or any other, the user is told why once, and the
    // recording stays whole in its private folder when the dialog is cancelled.
    void fullFolderLeavesNoPartialFileAndSaysWhy() {
        const QByteArray smallFileSystem = qgetenv("VISTREL_TEST_SMALL_FS");
        if (smallFileSystem.isEmpty()) {
            runInsideSmallFileSystem("fullFolderLeavesNoPartialFileAndSaysWhy");
            return;
        }
        const QString full = QString::fromLocal8Bit(smallFileSystem);
        QTemporaryDir temporary(QDir::tempPath() + "/vistrel-full-XXXXXX");
        const QString file = temporary.filePath("rec.mp4");
        const QByteArray movie(1024 * 1024, 'm');
        QVERIFY(writeFile(file, movie));
        Recorder user; // cancels the dialog
        RecordingDelivery delivery(user.services());
        QCOMPARE(delivery.deliver({file, "mp4", full, true, RecordingFinishedAction::openPath}),
                 std::nullopt);
        QCOMPARE(QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
        QCOMPARE(readFile(file), movie);
        // The recording itself succeeded: the alert is not one of a failed recording.
        QVERIFY(user.alerts.isEmpty());
        QCOMPARE(user.saveAlerts.size(), 1);
        QVERIFY2(user.saveAlerts.first().contains(systemErrorText(ENOSPC)),
                 qPrintable(user.saveAlerts.first()));
        QCOMPARE(user.asked.size(), 1);
        QCOMPARE(user.kept, QStringList{file});
    }

    void unwritableFolderFallsBackToTheDialog() {
        QTemporaryDir temporary;
        QTemporaryDir chosen;
        const QString file = temporary.filePath("rec.m4a");
        QVERIFY(writeFile(file, "sound"));
        Recorder user;
        user.answer = chosen.filePath("picked.m4a");
        RecordingDelivery delivery(user.services());
        const QString gone = chosen.filePath("gone");
        QCOMPARE(delivery.deliver({file, "m4a", gone, true, RecordingFinishedAction::none}),
                 user.answer);
        QCOMPARE(user.asked.size(), 1);
        QCOMPARE(readFile(*user.answer), QByteArray("sound"));
        QCOMPARE(user.toasts, QStringList{"已保存录制文件"});
    }

    void failedMoveNamesTheKeptFile() {
        QTemporaryDir temporary;
        QTemporaryDir chosen;
        const QString file = temporary.filePath("rec.mp4");
        QVERIFY(writeFile(file, "movie"));
        // The dialog's choice is taken already: the move must not replace it.
        QVERIFY(writeFile(chosen.filePath("taken.mp4"), "keep"));
        Recorder user;
        user.answer = chosen.filePath("taken.mp4");
        RecordingDelivery delivery(user.services());
        QCOMPARE(delivery.deliver(
                     {file, "mp4", chosen.path(), false, RecordingFinishedAction::openPath}),
                 std::nullopt);
        QVERIFY(user.alerts.isEmpty());
        QCOMPARE(user.saveAlerts.size(), 1);
        QVERIFY(user.saveAlerts.first().contains(file));
        QCOMPARE(readFile(file), QByteArray("movie"));
        QCOMPARE(readFile(chosen.filePath("taken.mp4")), QByteArray("keep"));
        QVERIFY(user.toasts.isEmpty() && user.revealed.isEmpty());
    }
};

QTEST_GUILESS_MAIN(RecordingDeliveryTest)
#include "tst_recording_delivery.moc"
