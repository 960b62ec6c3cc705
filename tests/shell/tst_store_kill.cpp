// Each store written in a loop by another program, killed with SIGKILL at varied points of
// the writes: afterwards the store loads, nothing it lists is missing or cut short, and no
// half-written file is left under a name the store uses. A temporary file a killed write leaves
// beside its target (where the file system has no unnamed ones) is cleared by the store's next
// start, unless it is fresh enough to be another process's write in progress.
#include "app/AppSettings.h"
#include "app/SettingsJson.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "pins/PinLibraryStore.h"
#include "support/NoiseImage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Kills per store: each lands after a different number of completed writes, and wherever the
// next write has got to by then.
constexpr int kKills = 25;

QImage imageNumber(int n) {
    return noiseImage(320, 200, quint32(n));
}

bool isImageNumber(const QString& path, std::initializer_list<int> candidates) {
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (const int n : candidates)
        if (read == imageNumber(n))
            return true;
    return false;
}

// Starts the writer on the folder, waits until it has reported `writes` completed writes and
// kills it at once; the number of writes it reported in all.
int killWriterAfter(const QString& kind, const QString& folder, int writes) {
    QProcess writer;
    writer.start(QStringLiteral(STORE_WRITER), {kind, folder});
    if (!writer.waitForStarted(60'000))
        return -1;
    int reported = 0;
    QByteArray pending;
    while (reported < writes && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(1000);
        pending += writer.readAllStandardOutput();
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            reported = std::max(reported, pending.left(end).toInt());
            pending.remove(0, end + 1);
        }
    }
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished(60'000);
    // What it printed before the kill came after a completed write too.
    pending += writer.readAllStandardOutput();
    for (const QByteArray& line : pending.split('\n'))
        reported = std::max(reported, line.toInt());
    return reported;
}

// QSaveFile's temporary files: "<name>.<6 letters>"; their paths.
QStringList leftoverTemporaryFiles(const QString& folder) {
    static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QFileInfo(path).fileName();
        if (temporary.match(name).hasMatch() && !name.endsWith(u".json"))
            found.append(path);
    }
    return found;
}

// The files the writer of this kind keeps in the folder.
QStringList storeFiles(const QString& folder, const QString& kind) {
    if (kind == u"settings" || kind == u"save")
        return {QDir(folder).filePath(kind == u"save" ? QStringLiteral("saved.png")
                                                      : QStringLiteral("settings.json"))};
    QStringList found;
    QDirIterator files(QDir(folder).filePath(kind), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    return found;
}

// Makes the file look an hour old, as one left by a crash long before.
bool ageByAnHour(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

// Plants a temporary file beside every file of the store, as a write killed part way leaves on
// a file system without unnamed temporary files: written an hour ago, or just now.
QStringList plantUnfinishedWrites(const QStringList& files, const QString& suffix, bool stale) {
    QStringList planted;
    for (const QString& path : files) {
        QFile file(path + suffix);
        if (!file.open(QIODevice::WriteOnly) || file.write("half") != 4)
            return {};
        file.close();
        if (stale && !ageByAnHour(file.fileName()))
            return {};
        planted.append(file.fileName());
    }
    return planted;
}

} // namespace

class StoreKillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storeHoldsAfterKill_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("history") << QStringLiteral("history");
        QTest::newRow("pins") << QStringLiteral("pins");
        QTest::newRow("save") << QStringLiteral("save");
    }

    void storeHoldsAfterKill() {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int total = 0;
        QStringList stale;
        QStringList fresh;
        for (int kill = 0; kill < kKills; ++kill) {
            const int reported = killWriterAfter(kind, folder.path(), 1 + kill % 5);
            QVERIFY2(reported >= 1 + kill % 5, qPrintable(QStringLiteral("kill %1").arg(kill)));
            total += reported;
            const QString round = QStringLiteral("kill %1 of %2").arg(kill).arg(kind);
            const QStringList leftover = leftoverTemporaryFiles(folder.path());
            for (const QString& path : std::as_const(stale))
                QVERIFY2(!leftover.contains(path), qPrintable(round + QStringLiteral(": ") + path));
            for (const QString& path : std::as_const(fresh))
                QVERIFY2(leftover.contains(path), qPrintable(round + QStringLiteral(": ") + path));
            for (const QString& path : std::as_const(fresh))
                QFile::remove(path);
            // What this kill left stands for an earlier crash from now on; planted files show the
            // clearing on file systems where a killed write leaves nothing behind.
            stale = leftover;
            for (const QString& path : std::as_const(stale))
                QVERIFY(ageByAnHour(path));
            fresh.clear();
            if (kill == 0) {
                QStringList files = storeFiles(folder.path(), kind);
                files.removeIf([&](const QString& path) { return leftover.contains(path); });
                stale += plantUnfinishedWrites(files, QStringLiteral(".Ab12Cd"), true);
                fresh = plantUnfinishedWrites(files, QStringLiteral(".Ef34Gh"), false);
                QVERIFY(!stale.isEmpty() && !fresh.isEmpty());
            }
            if (kind == u"settings")
                checkSettings(folder.path(), reported, round);
            else if (kind == u"history")
                checkHistory(folder.path(), total, round);
            else if (kind == u"pins")
                checkPins(folder.path(), total, round);
            else
                checkSave(folder.path(), round);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // Every key the writer set is there with the value of its last completed write or a
    // later one, and the file is whole JSON.
    static void checkSettings(const QString& folder, int reported, const QString& round) {
        const QString path = QDir(folder).filePath(QStringLiteral("settings.json"));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(round));
        QVERIFY2(parseSettingsJson(file.readAll()).has_value(), qPrintable(round));
        const UserDefaults defaults(path);
        for (int n = std::max(1, reported - 49); n <= reported; ++n) {
            const std::optional<int> stored =
                defaults.storedInteger(QStringLiteral("key%1").arg(n % 50));
            QVERIFY2(stored && *stored >= n,
                     qPrintable(round + QStringLiteral(": key of %1").arg(n)));
        }
    }

    // The history loads with every capture it lists whole, and at least as many as were
    // added, up to its limit.
    static void checkHistory(const QString& folder, int added, const QString& round) {
        UserDefaults defaults(QDir(folder).filePath(QStringLiteral("settings.json")));
        const AppSettings settings(defaults);
        const CaptureHistoryStore history(QDir(folder).filePath(QStringLiteral("history")),
                                          settings);
        QVERIFY2(!history.lastError(), qPrintable(round + QStringLiteral(": ") +
                                                  history.lastError().value_or(QString())));
        QVERIFY2(history.items().size() >= std::min(added, settings.captureHistoryLimit()),
                 qPrintable(round));
        for (const CaptureHistoryStore::Item& item : history.items()) {
            const QImage image(item.url.toLocalFile());
            QVERIFY2(image.size() == QSize(320, 200),
                     qPrintable(round + QStringLiteral(": ") + item.url.toLocalFile()));
        }
    }

    // Every pin added is listed, and every one listed has its whole image.
    static void checkPins(const QString& folder, int added, const QString& round) {
        PinLibraryStore pins(QDir(folder).filePath(QStringLiteral("pins")));
        QVERIFY2(!pins.setAsideManifest(), qPrintable(round));
        QVERIFY2(
            pins.entries().size() >= added,
            qPrintable(round + QStringLiteral(": %1 of %2").arg(pins.entries().size()).arg(added)));
        // A copy: reading an image marks the pin as used, which rewrites the list.
        const QList<PinLibraryStore::Entry> entries = pins.entries();
        for (const PinLibraryStore::Entry& entry : entries) {
            const PinResult<QImage> image = pins.image(entry.id);
            QVERIFY2(image.hasValue() && image.value().size() == QSize(320, 200),
                     qPrintable(round));
        }
    }

    // The saved file is one of the two images whole, never a mix or a cut.
    static void checkSave(const QString& folder, const QString& round) {
        QVERIFY2(isImageNumber(QDir(folder).filePath(QStringLiteral("saved.png")), {0, 1}),
                 qPrintable(round));
    }
};

QTEST_GUILESS_MAIN(StoreKillTest)
#include "tst_store_kill.moc"
