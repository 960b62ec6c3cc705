/*
 * Checks how private folders and files, and files the user asked for, are created, refused,
 * replaced and cleaned up, by reading back modes, contents and directory entries from the real
 * file system. The functions under test answer with an optional: empty means success, a value
 * means refusal or failure. Tests work in folders of their own below the home folder and plant
 * there what the call has to cope with. They need a home without entries from an earlier run,
 * since planting a link or folder fails where the name is taken.
 */
#include "platform/PrivateFiles.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Makes the entry (a link itself, not its target) look an hour old, as one a crash left long
// before.
bool ageByAnHour(const QString& path) {
    // The second member is the nanoseconds: at 10:00:00 plus a fraction this gives exactly
    // 09:00:00.
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    // The first entry is the access time, the second the modification time; both are set alike.
    const timespec times[2] = {hourAgo, hourAgo};
    // Without AT_SYMLINK_NOFOLLOW the link's target would age and the link stay fresh, so the
    // "stale link" row would no longer test a stale entry. AT_FDCWD matters only for relative
    // paths.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) ==
           0;
}

} // namespace

// All slots run in one process on one object, so the umask, the environment and whatever is
// remembered per folder carry over from one test or row to the next.
class PrivateFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createsFolderAndFileWithPrivateModes() {
        // The usual umask would make missing parents 0755.
        const mode_t savedMask = ::umask(022);
        // Three levels are missing here, so the call has to create each of them and give each its
        // mode.
        const QString folder = QDir::homePath() + QStringLiteral("/a/b/private");
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        ::umask(savedMask);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(QDir::homePath() + QStringLiteral("/a/b")), mode_t(0700));
        QCOMPARE(modeOf(QDir::homePath() + QStringLiteral("/a")), mode_t(0700));
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt); // again: still fine

        const QString file = folder + QStringLiteral("/shot.png");
        QCOMPARE(writePrivateFile(file, "data"), std::nullopt);
        QCOMPARE(modeOf(file), mode_t(0600));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("data"));
    }

    void refusesUnsafeFolders_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink to a folder") << "link";
        QTest::newRow("a file") << "file";
    }

    // The target with its file is made for both rows, but only the "link" row points at it. A
    // refusal must leave keep.txt where it is, whichever kind stands at the path.
    void refusesUnsafeFolders() {
        QFETCH(QString, kind);
        const QString base = QDir::homePath() + u'/' + kind;
        const QString target = base + QStringLiteral("-target");
        QDir().mkpath(target);
        QFile planted(target + QStringLiteral("/keep.txt"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        const QString path = base + QStringLiteral("/folder");
        QDir().mkpath(base);
        if (kind == QLatin1StringView("link")) {
            QVERIFY(QFile::link(target, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(ensurePrivateFolder(path).has_value());
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/keep.txt")));
    }

    void tightensAWideFolderOfOurs_data() {
        QTest::addColumn<bool>("create");
        QTest::newRow("ensure") << true;
        QTest::newRow("check") << false;
    }

    // Either function must narrow a folder that already exists, so the two rows differ only in the
    // call and share one path.
    void tightensAWideFolderOfOurs() {
        QFETCH(bool, create);
        const QString path = QDir::homePath() + QStringLiteral("/wide");
        QVERIFY(QDir().mkpath(path));
        // What mkpath gives depends on the umask, and the second row finds the folder already at
        // 0700 from the first. Setting 0755 outright makes both rows start wide.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        QCOMPARE(create ? ensurePrivateFolder(path) : checkPrivateFolder(path), std::nullopt);
        QCOMPARE(modeOf(path), mode_t(0700));
    }

    void checkingNeverCreates() {
        const QString path = QDir::homePath() + QStringLiteral("/missing/inner");
        QVERIFY(checkPrivateFolder(path).has_value());
        // Looking at the outer folder shows that no level was made, not even the parent.
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/missing")));
    }

    void refusesToWriteThroughWhatIsNotAPlainFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("folder") << "folder";
    }

    void refusesToWriteThroughWhatIsNotAPlainFile() {
        QFETCH(QString, kind);
        const QString folder = QDir::homePath() + QStringLiteral("/planted-") + kind;
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        const QString target = QDir::homePath() + QStringLiteral("/target-") + kind;
        const QString path = folder + QStringLiteral("/manifest.json");
        if (kind == QLatin1StringView("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            if (kind == QLatin1StringView("link")) {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("theirs");
            }
            // A symbolic link may point at nothing: in the "dangling" row the target is not
            // created beforehand, and a write that followed the link would create it.
            QVERIFY(QFile::link(target, path));
        }

        QVERIFY(writePrivateFile(path, "ours").has_value());

        QFile file(target);
        if (kind == QLatin1StringView("link")) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("theirs"));
        } else {
            QVERIFY(!file.exists());
        }
        // The link must still be a link: a write that renamed a new file over it would spare the
        // target but fail here.
        QCOMPARE(QFileInfo(path).isSymLink(), kind != QLatin1StringView("folder"));
    }

    // A write that cannot finish leaves the file as it was and says why, naming it; small files
    // too, which Qt keeps in its buffer until the commit.
    void aWriteThatDoesNotFitKeepsTheOldFile_data() {
        QTest::addColumn<bool>("userFile");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("private, a few bytes") << false << qsizetype(20);
        QTest::newRow("private, above Qt's buffer") << false << qsizetype(40000);
        QTest::newRow("the user's, a few bytes") << true << qsizetype(20);
        QTest::newRow("the user's, above Qt's buffer") << true << qsizetype(40000);
    }

    void aWriteThatDoesNotFitKeepsTheOldFile() {
        QFETCH(bool, userFile);
        QFETCH(qsizetype, size);
        const QString folder =
            QDir::homePath() + QStringLiteral("/full/") + QTest::currentDataTag();
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        const QString path = folder + QStringLiteral("/settings.json");
        QVERIFY(writeAll(path, "old"));
        // Declared outside the block so that the message outlives the guard; the checks below run
        // once the guard is gone.
        std::optional<QString> problem;
        {
            FullDisk full;
            QVERIFY(full.isValid());
            const QByteArray data(size, 'x');
            problem = userFile ? writeUserFile(path, data) : writePrivateFile(path, data);
        }
        QVERIFY(problem.has_value());
        // The message has to give the reason, "file too large", as well as the path.
        QVERIFY2(problem->contains(QStringLiteral("文件太大")) && problem->contains(path),
                 qPrintable(*problem));
        QCOMPARE(readAll(path), QByteArray("old"));
        // Hidden entries are listed too, so a temporary file left by the failed write would show
        // up.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.json"});
    }

    // Files the user asked for follow the umask like any program's; private ones never do.
    void theUsersFilesFollowTheUmask() {
        const QString folder = QDir::homePath() + QStringLiteral("/umask");
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        const mode_t savedMask = ::umask(027);
        // Both results are held until the mask is back, because a failing QCOMPARE returns at once
        // and would leave 027 in force for later tests.
        const auto users = writeUserFile(folder + QStringLiteral("/export.png"), "png");
        const auto own = writePrivateFile(folder + QStringLiteral("/capture.png"), "png");
        ::umask(savedMask);
        QCOMPARE(users, std::nullopt);
        QCOMPARE(own, std::nullopt);
        // 0666 without the bits of 027 is 0640; the private file stays at 0600 under the same
        // mask.
        QCOMPARE(modeOf(folder + QStringLiteral("/export.png")), mode_t(0640));
        QCOMPARE(modeOf(folder + QStringLiteral("/capture.png")), mode_t(0600));
    }

    // A write clears what earlier killed writes of the same file left beside it, but nothing
    // that may be another process's write in progress, another file's, or not a file of ours.
    void clearsWhatKilledWritesOfTheFileLeft_data() {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("asLink");
        QTest::addColumn<bool>("removed");
        // Only this row expects removal. Each row below changes one condition of it: the age, the
        // file's name, the length or characters of the ending, the dot, or the kind of entry.
        QTest::newRow("stale, of the file") << "settings.json.Ab12Cd" << true << false << true;
        QTest::newRow("fresh, of the file") << "settings.json.Ab12Cd" << false << false << false;
        QTest::newRow("stale, of another file") << "other.json.Ab12Cd" << true << false << false;
        QTest::newRow("not six letters") << "settings.json.Ab12C" << true << false << false;
        QTest::newRow("seven letters") << "settings.json.Ab12Cde" << true << false << false;
        QTest::newRow("a sign among the six") << "settings.json.Ab-2Cd" << true << false << false;
        QTest::newRow("no dot before the six") << "settings.jsonxAb12Cd" << true << false << false;
        QTest::newRow("stale link") << "settings.json.Ab12Cd" << true << true << false;
    }

    void clearsWhatKilledWritesOfTheFileLeft() {
        QFETCH(QString, leftover);
        QFETCH(bool, stale);
        QFETCH(bool, asLink);
        QFETCH(bool, removed);
        // A folder of its own: each folder is looked at once in a process.
        const QString folder =
            QDir::homePath() + QStringLiteral("/clear/") + QTest::currentDataTag();
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        const QString path = folder + u'/' + leftover;
        // Beside the folder, not in it, so the link is the only planted entry the write can come
        // across.
        const QString linkTarget = folder + QStringLiteral("-target");
        QVERIFY(asLink ? writeAll(linkTarget, "theirs") && QFile::link(linkTarget, path)
                       : writeAll(path, "half"));
        if (stale)
            QVERIFY(ageByAnHour(path));

        QCOMPARE(writePrivateFile(folder + QStringLiteral("/settings.json"), "{}"), std::nullopt);
        QCOMPARE(!fileEntryAt(path), removed);
        QCOMPARE(readAll(folder + QStringLiteral("/settings.json")), QByteArray("{}"));
    }

    // A leftover too fresh to remove when the folder was first looked at, by a write or by a
    // store clearing it at load, goes at the first write of its file once it is old enough.
    void aFreshLeftoverGoesOnceStale_data() {
        QTest::addColumn<bool>("lookedAtByStore");
        QTest::newRow("first look by a write") << false;
        QTest::newRow("first look by a store") << true;
    }

    // The first look must spare the leftover and the later write must remove it, though nothing
    // but its age changed in between.
    void aFreshLeftoverGoesOnceStale() {
        QFETCH(bool, lookedAtByStore);
        const QString folder =
            QDir::homePath() + QStringLiteral("/watch/") + QTest::currentDataTag();
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        const QString target = folder + QStringLiteral("/manifest.json");
        const QString leftover = target + QStringLiteral(".Ef34Gh");
        QVERIFY(writeAll(leftover, "half"));
        // The predicate accepts whatever name it is handed, so the outcome does not hang on the
        // name.
        if (lookedAtByStore)
            removeUnfinishedWrites(folder, [](const QString&) { return true; });
        else
            QCOMPARE(writePrivateFile(target, "1"), std::nullopt);
        // Without this check, a first look that removed the fresh leftover would pass the test
        // too.
        QVERIFY(fileEntryAt(leftover));

        QVERIFY(ageByAnHour(leftover));
        QCOMPARE(writePrivateFile(target, "2"), std::nullopt);
        QVERIFY(!fileEntryAt(leftover));
        // "2" rather than "1" shows that the second write went through as well as clearing up.
        QCOMPARE(readAll(target), QByteArray("2"));
    }

    // Expects XDG_RUNTIME_DIR and XDG_CACHE_HOME to be set beforehand. The first is taken away to
    // reach the fallback below the cache folder, then put back, as the environment belongs to the
    // whole process.
    void runtimeFolderIsNeverSharedTmp() {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QVERIFY(privateRuntimeFolder().startsWith(QString::fromLocal8Bit(saved)));
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(privateRuntimeFolder(), qEnvironmentVariable("XDG_CACHE_HOME") + "/vistrel");
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(PrivateFilesTest)
#include "tst_private_files.moc"
