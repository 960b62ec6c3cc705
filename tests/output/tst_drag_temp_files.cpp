/*
 * Runs the temporary copies made for dragged images through their life on the real file system:
 * writing, refusing bad names or folders, holding, and pruning by age and total size. Each copy
 * sits in a folder of its own below the drag folder, and writing a new one also prunes the old.
 * The tests share that folder, so it is cleared before each of them. Age is faked by setting
 * modification times back, which has to happen after the last write to an entry.
 */
#include "output/DragTempFiles.h"

#include "platform/PrivateFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QVERIFY returns from the function it stands in, so a failure here marks the test as failed but
// doesn't stop the caller.
void writeFile(const QString& path, const QByteArray& bytes = "old") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets the entry's own modification time (a link's, not its target's) hours back.
void ageBy(const QString& path, double hours) {
    const auto seconds = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - hours * 3600);
    // The first entry is the access time, the second the modification time.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                        AT_SYMLINK_NOFOLLOW) == 0);
}

// A file that can't be opened reads as empty, so comparing with non-empty bytes also proves that
// the file is there.
QByteArray contentsOf(const QUrl& url) {
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DragTempFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Links go first: a recursive removal started on a link would empty the folder it points to.
    // QFile::remove takes away the link itself.
    void init() {
        for (const QString& path : {dragTempFolder(), privateCacheFolder()}) {
            if (QFileInfo(path).isSymLink())
                QFile::remove(path);
        }
        QDir(privateCacheFolder()).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/elsewhere")).removeRecursively();
    }

    void writesPrivateCopiesUnderTheGivenName() {
        const auto url = writeDragTempFile("png bytes", QStringLiteral("Shot 1.png"));
        QVERIFY(url);
        QVERIFY(url->isLocalFile());
        const QString path = url->toLocalFile();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Shot 1.png"));
        // Two steps up from the file: its own folder, then the drag folder. The level between them
        // is what lets equal names exist side by side.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), dragTempFolder());
        QCOMPARE(contentsOf(*url), QByteArray("png bytes"));
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
        QCOMPARE(modeOf(dragTempFolder()), mode_t(0700));
        QCOMPARE(modeOf(privateCacheFolder()), mode_t(0700));
        // Kept for a day: on disk, not in the small memory-backed runtime folder.
        const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
        // Needs XDG_CACHE_HOME to be set in the test's environment and fails without it.
        QVERIFY2(!cache.isEmpty() && path.startsWith(cache + QStringLiteral("/vistrel/drag/")),
                 qPrintable(path));
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(runtime.isEmpty() || !path.startsWith(runtime + u'/'));
    }

    void sameNameTwiceKeepsTheEarlierCopy() {
        const auto first = writeDragTempFile("first", QStringLiteral("Vistrel.png"));
        const auto second = writeDragTempFile("second", QStringLiteral("Vistrel.png"));
        QVERIFY(first && second);
        // The URLs differ by folder alone, as both files keep the name they were given.
        QVERIFY(*first != *second);
        QCOMPARE(QFileInfo(second->toLocalFile()).fileName(), QStringLiteral("Vistrel.png"));
        QCOMPARE(contentsOf(*first), QByteArray("first"));
        QCOMPARE(contentsOf(*second), QByteArray("second"));
    }

    void emptyNameBecomesTheDefault() {
        const auto url = writeDragTempFile("x", QString());
        QVERIFY(url);
        QCOMPARE(QFileInfo(url->toLocalFile()).fileName(), QStringLiteral("Vistrel.png"));
    }

    void refusesNamesThatLeaveTheFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("..");
        QTest::newRow("climbs out") << QStringLiteral("../../escaped.png");
        QTest::newRow("absolute") << QDir::homePath() + QStringLiteral("/escaped.png");
    }

    void refusesNamesThatLeaveTheFolder() {
        QFETCH(QString, name);
        QCOMPARE(writeDragTempFile("x", name), std::nullopt);
        // The empty result wouldn't show by itself that nothing was written, so the places outside
        // the drag folder are looked at too.
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/escaped.png")));
        QVERIFY(!QFileInfo::exists(privateCacheFolder() + QStringLiteral("/escaped.png")));
    }

    void prunesEverythingOlderThanADay() {
        const QString folder = dragTempFolder();
        // This first write creates the drag folder, which the mkdir calls below rely on, since
        // mkdir makes one level only.
        QVERIFY(writeDragTempFile("seed", QStringLiteral("seed.png")));
        const QString outside = QDir::homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + QStringLiteral("/target.png"));

        const QStringList oldEntries{QStringLiteral("/old"), QStringLiteral("/.hidden-old"),
                                     QStringLiteral("/old-file.png"), QStringLiteral("/old-link")};
        const QStringList youngEntries{QStringLiteral("/young"), QStringLiteral("/.hidden-young")};
        for (const QString& name :
             {QStringLiteral("/old"), QStringLiteral("/young"), QStringLiteral("/.hidden-old")}) {
            QVERIFY(QDir().mkdir(folder + name));
            writeFile(folder + name + QStringLiteral("/Vistrel.png"));
        }
        writeFile(folder + QStringLiteral("/old-file.png"));
        writeFile(folder + QStringLiteral("/.hidden-young"));
        QVERIFY(QFile::link(outside + QStringLiteral("/target.png"),
                            folder + QStringLiteral("/old-link")));
        // Set once all files are written, because creating a file inside a folder renews the
        // folder's time. 25 and 23 hours lie on either side of the limit. The file inside "/old"
        // stays fresh, so it is the age of the top entry that counts.
        for (const QString& name : oldEntries)
            ageBy(folder + name, 25);
        for (const QString& name : youngEntries)
            ageBy(folder + name, 23);

        // No prune is called here; the write does it.
        QVERIFY(writeDragTempFile("new", QStringLiteral("new.png")));

        // exists() follows links and would be false for a link whose target is gone, so the link
        // is asked for separately.
        for (const QString& name : oldEntries)
            QVERIFY2(!QFileInfo(folder + name).exists() && !QFileInfo(folder + name).isSymLink(),
                     qPrintable(name));
        for (const QString& name : youngEntries)
            QVERIFY2(QFileInfo::exists(folder + name), qPrintable(name));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/young/Vistrel.png")));
        // Pruning removes an old link but doesn't follow it to its target.
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/target.png")));
    }

    // A copy a clipboard item still reads from outlives the day; once let go, it is pruned
    // like any other, and overlapping holds keep it until the last goes.
    void aHeldCopyIsKeptPastItsDay() {
        const auto url = writeDragTempFile("png bytes", QStringLiteral("held.png"));
        QVERIFY(url);
        const QString path = url->toLocalFile();
        const QString copyFolder = QFileInfo(path).absolutePath();
        // Ages the file and its folder, so that neither is young enough to save the copy and only
        // a hold can.
        const auto ageAndPrune = [&] {
            ageBy(path, 48);
            ageBy(copyFolder, 48);
            pruneDragTempFolder(dragTempFolder());
        };
        // Kept by pointer so that this hold can be ended midway with reset(), after the later one
        // has gone at the end of its block.
        auto first = std::make_unique<DragTempFileHold>(path);
        {
            const DragTempFileHold second(path);
            ageAndPrune();
            QCOMPARE(contentsOf(*url), QByteArray("png bytes"));
        }
        // One of two holds has ended. If letting go simply cleared a mark on the path, the copy
        // would be lost here.
        ageAndPrune();
        QCOMPARE(contentsOf(*url), QByteArray("png bytes"));
        first.reset();
        ageAndPrune();
        QVERIFY(!QFileInfo::exists(copyFolder));
    }

    // A day of copies would otherwise grow without bound: the oldest go first, and a copy the
    // clipboard still serves never goes, though it counts.
    void theFolderKeepsWithinItsSize() {
        QList<QString> copies;
        for (int i = 0; i < 4; ++i) {
            const auto url = writeDragTempFile(QByteArray(100, 'x'), QStringLiteral("c.png"));
            QVERIFY(url);
            copies.append(url->toLocalFile());
            // Hours apart, all younger than a day.
            ageBy(copies.last(), 4 - i);
            // Ages run 4, 3, 2 and 1 hours, so copies[0] is the oldest and the first that would go
            // if it weren't held.
            ageBy(QFileInfo(copies.last()).absolutePath(), 4 - i);
        }
        const DragTempFileHold served(copies[0]);
        // Four copies of 100 bytes against 250: copies[0] is held and skipped, then copies[1] and
        // copies[2] go, taking 400 to 300 to 200. If the held copy weren't counted, the total
        // would start at 300 and copies[2] would stay.
        pruneDragTempFolder(dragTempFolder(), QDateTime::currentDateTimeUtc(), 250);
        QVERIFY(QFileInfo::exists(copies[0]));
        QVERIFY(!QFileInfo::exists(QFileInfo(copies[1]).absolutePath()));
        QVERIFY(!QFileInfo::exists(QFileInfo(copies[2]).absolutePath()));
        QVERIFY(QFileInfo::exists(copies[3]));
    }

    void refusesAnUnsafeFolderAndLeavesItAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink to another folder") << QStringLiteral("link");
        QTest::newRow("folder of another user") << QStringLiteral("foreign");
    }

    void refusesAnUnsafeFolderAndLeavesItAlone() {
        QFETCH(QString, kind);
        if (kind == QLatin1StringView("foreign") && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        const QString outside = QDir::homePath() + QStringLiteral("/elsewhere");
        const QString folder = dragTempFolder();
        // The parent is made properly first, so that a refusal can only be due to the drag folder.
        QCOMPARE(ensurePrivateFolder(privateCacheFolder()), std::nullopt);
        // For "link" the files lie in the outside folder and the drag folder becomes a link to it;
        // for "foreign" they lie in the drag folder itself.
        const QString planted = kind == QLatin1StringView("link") ? outside : folder;
        QVERIFY(QDir().mkpath(planted));
        // Already the private mode, so the refusal must come from the link or the owner and not
        // from the permissions.
        const mode_t plantedMode = 0700;
        ::chmod(QFile::encodeName(planted).constData(), plantedMode);
        if (kind == QLatin1StringView("foreign"))
            QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
        if (kind == QLatin1StringView("link"))
            QVERIFY(QFile::link(outside, folder));
        writeFile(planted + QStringLiteral("/old.png"));
        // Old enough to be pruned in a folder that is accepted, so its survival shows that pruning
        // kept away.
        ageBy(planted + QStringLiteral("/old.png"), 48);

        QCOMPARE(writeDragTempFile("x", QStringLiteral("new.png")), std::nullopt);
        pruneDragTempFolder(folder);

        // Hidden entries are listed too, so a half-written file left behind would be noticed.
        QCOMPARE(QDir(planted).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("old.png")});
        QCOMPARE(modeOf(planted), plantedMode);
    }

    // The umask makes fresh folders 0755; a prune at the start of a session must neither
    // create the folders nor leave temporary copies off afterwards.
    void pruneOnAFreshSessionThenWrite() {
        const mode_t savedMask = ::umask(022);
        pruneDragTempFolder(dragTempFolder());
        // init() removed the folder, so it would exist here only if the prune had made it.
        QVERIFY(!QFileInfo::exists(privateCacheFolder()));

        const auto url = writeDragTempFile("x", QStringLiteral("a.png"));
        ::umask(savedMask);
        QVERIFY(url);
        QCOMPARE(modeOf(privateCacheFolder()), mode_t(0700));
        QCOMPARE(modeOf(dragTempFolder()), mode_t(0700));
    }

    void aWideFolderOfOursIsTightenedAndUsed() {
        QVERIFY(QDir().mkpath(dragTempFolder()));
        // Set explicitly, since the mode mkpath gives depends on the umask. Unlike a link or
        // another user's folder, one of our own that is too open is repaired and used.
        QVERIFY(::chmod(QFile::encodeName(dragTempFolder()).constData(), 0755) == 0);
        QVERIFY(writeDragTempFile("x", QStringLiteral("a.png")));
        QCOMPARE(modeOf(dragTempFolder()), mode_t(0700));
    }

    void defaultNameHasTheLocalDateAndTime() {
        // Every part from month to second has one digit, so missing zero padding would show. The
        // time is written without colons: 05:06:07 becomes 050607.
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(defaultImageFileName(when), QStringLiteral("Vistrel-2026-03-04-050607.png"));
    }
};

QTEST_GUILESS_MAIN(DragTempFilesTest)
#include "tst_drag_temp_files.moc"
