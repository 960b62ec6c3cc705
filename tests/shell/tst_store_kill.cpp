// Each store written in a loop by another program, killed with SIGKILL at varied points of
// the writes: afterwards the store loads, nothing it lists is missing or cut short, and no
// half-written file is left under a name the store uses. A temporary file a killed write leaves
// beside its target (where the file system has no unnamed ones) is cleared by the store's next
// start, unless it is fresh enough to be another process's write in progress. So is an image
// a kill left that no record lists (written before its record, or its record dropped before it
// was deleted), once older than that: the test counts them and ages them past it, and the next
// load must remove each and keep every file a record lists.
#include "StoreKillFiles.h"
#include "StoreKillImage.h"
#include "app/AppSettings.h"
#include "app/SettingsJson.h"
#include "app/StoreFiles.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryFiles.h"
#include "capture/CaptureHistoryStore.h"
#include "pins/PinImageFiles.h"
#include "pins/PinLibraryStore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <thread>

namespace {

// Kills per store, each at a point of its own: after none, one or two completed writes, and a
// random time into the next write.
constexpr int kKills = 200;

bool isImageNumber(const QString& path, std::initializer_list<int> candidates) {
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (const int n : candidates)
        if (read == storeKillImage(n))
            return true;
    return false;
}

// The writer program, which forks a new writer for each kill (see store_writer.cpp).
class StoreWriter {
public:
    StoreWriter(const QString& kind, const QString& folder) {
        process_.start(QStringLiteral(STORE_WRITER), {kind, folder});
        process_.waitForStarted(60'000);
    }

    ~StoreWriter() {
        // A test that failed half way leaves its writer running.
        if (pid_ != 0 && ended_.isEmpty())
            kill();
        process_.closeWriteChannel();
        if (!process_.waitForFinished(60'000))
            process_.kill();
    }

    // Starts a writer that numbers its writes on from `before`; its process id.
    std::optional<pid_t> start(int before) {
        pid_ = 0;
        ended_.clear();
        last_ = before;
        process_.write(QByteArray::number(before) + '\n');
        if (!readUntil([&] { return pid_ != 0 || !ended_.isEmpty(); }) || pid_ == 0)
            return std::nullopt;
        sinceStart_.start();
        return pid_t(pid_);
    }

    // Waits until the writer has completed writes up to number `last`; false when it ended first.
    bool waitForWrite(int last) {
        return readUntil([&] { return last_ >= last || !ended_.isEmpty(); }) && last_ >= last;
    }

    // Kills the writer and waits until it is gone; whether the kill ended it (rather than a
    // failed write).
    bool kill() {
        ::kill(pid_t(pid_), SIGKILL);
        return readUntil([&] { return !ended_.isEmpty(); }) && ended_ == "killed";
    }

    // The number of the last write the writer reported completed.
    [[nodiscard]] int last() const { return last_; }
    [[nodiscard]] qint64 millisecondsSinceStart() const { return sinceStart_.elapsed(); }

private:
    bool readUntil(const std::function<bool()>& done) {
        QDeadlineTimer deadline(120'000);
        while (!done()) {
            if (deadline.hasExpired() || process_.state() != QProcess::Running)
                return false;
            process_.waitForReadyRead(1000);
            while (process_.canReadLine()) {
                const QByteArray line = process_.readLine().trimmed();
                if (line.startsWith("started "))
                    pid_ = line.mid(8).toLongLong();
                else if (line.startsWith("ended "))
                    ended_ = line.mid(6);
                else
                    last_ = std::max(last_, line.toInt());
            }
        }
        return true;
    }

    QProcess process_;
    qint64 pid_ = 0;
    int last_ = 0;
    QByteArray ended_;
    QElapsedTimer sinceStart_;
};

// The folder of a store as the kills left it, before the store loads: what no record lists is
// made older than the grace period another instance's write is given, so the load must remove
// it, and it must keep every file a record lists.
class StoreFolderBefore {
public:
    StoreFolderBefore(ListedFolder layout, int& unlistedFound, QString round)
        : layout_(std::move(layout))
        , listed_(layout_.listedFiles())
        , round_(std::move(round)) {
        const QStringList unlisted = layout_.unlistedFiles();
        unlistedFound += int(unlisted.size());
        for (const QString& path : unlisted)
            aged_ = aged_ && ageByAnHour(path);
    }

    void checkAfterLoad() const {
        QVERIFY2(aged_, qPrintable(round_));
        const QStringList unlisted = layout_.unlistedFiles();
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable(round_ + QStringLiteral(": unlisted ") + unlisted.join(u' ')));
        for (const QString& path : listed_)
            QVERIFY2(QFileInfo::exists(path), qPrintable(round_ + QStringLiteral(": ") + path));
    }

private:
    ListedFolder layout_;
    QStringList listed_;
    QString round_;
    bool aged_ = true;
};

// Writes an image under a name the store gives its images, which no record lists.
bool plantUnlistedImage(const QString& folder, const QString& kind) {
    const QUuid id = QUuid::createUuid();
    const QString path =
        kind == u"history"
            ? QDir(folder).filePath(QStringLiteral("history/") + historyFileName(id))
            : QDir(folder).filePath(QStringLiteral("pins/Images/") + pinFileName(id));
    return storeKillImage(0).save(path, "PNG");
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
        if (kind == u"pins") {
            // The library is pruned after each pin: the smallest limit keeps its loads quick.
            UserDefaults defaults(QDir(folder.path()).filePath(QStringLiteral("settings.json")));
            defaults.setValue(QStringLiteral("pinLibraryLimit"), 10);
        }
        StoreWriter writer(kind, folder.path());
        WholeFiles whole;
        QRandomGenerator random(42);
        double millisecondsPerWrite = 0;
        QStringList stale;
        QStringList fresh;
        int unlistedFound = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QString round = QStringLiteral("kill %1 of %2").arg(kill).arg(kind);
            const int before = writer.last();
            const std::optional<pid_t> pid = writer.start(before);
            QVERIFY2(pid, qPrintable(round + QStringLiteral(": the writer did not start")));
            // The first kill after writes tells how long one takes; later kills land anywhere in
            // it.
            const int completed = (kill + 1) % 3;
            QVERIFY2(writer.waitForWrite(before + completed),
                     qPrintable(round + QStringLiteral(": a write failed")));
            if (completed > 0)
                millisecondsPerWrite = double(writer.millisecondsSinceStart()) / completed;
            // A fixed wait: a moment drawn at random within a write, where the kill lands.
            std::this_thread::sleep_for(std::chrono::microseconds(
                qint64(random.bounded(1000 * std::max(1.0, millisecondsPerWrite)))));
            QVERIFY2(writer.kill(), qPrintable(round + QStringLiteral(": a write failed")));
            const int last = writer.last();

            const QStringList leftover = leftoverTemporaryFiles(folder.path());
            // A writer killed before its first write had no turn to clear earlier leftovers.
            if (last > before) {
                for (const QString& path : std::as_const(stale))
                    QVERIFY2(!leftover.contains(path),
                             qPrintable(round + QStringLiteral(": ") + path));
                stale.clear();
            }
            for (const QString& path : std::as_const(fresh))
                QVERIFY2(leftover.contains(path), qPrintable(round + QStringLiteral(": ") + path));
            for (const QString& path : std::as_const(fresh))
                QFile::remove(path);
            fresh.clear();
            // What this kill left stands for an earlier crash from now on; planted files show the
            // clearing on file systems where a killed write leaves nothing behind.
            for (const QString& path : leftover) {
                QVERIFY(ageByAnHour(path));
                if (!stale.contains(path))
                    stale.append(path);
            }
            if (kill == 0) {
                QStringList files = storeFiles(folder.path(), kind);
                files.removeIf([&](const QString& path) { return leftover.contains(path); });
                stale += plantUnfinishedWrites(files, QStringLiteral(".Ab12Cd"), true);
                fresh = plantUnfinishedWrites(files, QStringLiteral(".Ef34Gh"), false);
                QVERIFY(!stale.isEmpty() && !fresh.isEmpty());
                // A file of ours no record lists, as a kill between writing an image and
                // listing it leaves: the kills need not land there in every run.
                if (kind == u"history" || kind == u"pins")
                    QVERIFY(plantUnlistedImage(folder.path(), kind));
            }
            if (kind == u"settings")
                checkSettings(folder.path(), last, round);
            else if (kind == u"history")
                checkHistory(folder.path(), last, whole, unlistedFound, round);
            else if (kind == u"pins")
                checkPins(folder.path(), last, whole, unlistedFound, round);
            else
                checkSave(folder.path(), round);
            if (QTest::currentTestFailed())
                return;
        }
        if (kind == u"history" || kind == u"pins")
            qInfo("%s: %d files of ours no record listed after %d kills, all removed at the next "
                  "load",
                  qPrintable(kind), unlistedFound, kKills);
    }

private:
    // Every key holds the value of its last completed write, or of the write the kill cut
    // short when that one landed, and the file is whole JSON.
    static void checkSettings(const QString& folder, int last, const QString& round) {
        const QString path = QDir(folder).filePath(QStringLiteral("settings.json"));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(round));
        QVERIFY2(parseSettingsJson(file.readAll()).has_value(), qPrintable(round));
        const UserDefaults defaults(path);
        for (int n = std::max(1, last - 49); n <= last; ++n) {
            const std::optional<int> stored =
                defaults.storedInteger(QStringLiteral("key%1").arg(n % 50));
            QVERIFY2(
                stored && (*stored == n || *stored == last + 1),
                qPrintable(round +
                           QStringLiteral(": key of %1 holds %2").arg(n).arg(stored.value_or(-1))));
        }
    }

    // The history loads with every capture it lists whole, and at least as many as were
    // added, up to its limit.
    static void checkHistory(const QString& folder, int added, WholeFiles& whole,
                             int& unlistedFound, const QString& round) {
        UserDefaults defaults(QDir(folder).filePath(QStringLiteral("settings.json")));
        const AppSettings settings(defaults);
        const QString historyFolder = QDir(folder).filePath(QStringLiteral("history"));
        const ListedFolder layout{
            .folder = historyFolder,
            .manifests = {historyFolder + QStringLiteral("/manifest.json"),
                          historyFolder + u'/' + QString::fromLatin1(setAsideRecordsName)},
            .isOurs = &isHistoryFileName,
            .companion = &historyThumbnailFileName};
        const StoreFolderBefore before(layout, unlistedFound, round);
        const CaptureHistoryStore history(historyFolder, settings);
        before.checkAfterLoad();
        QVERIFY2(!history.lastError(), qPrintable(round + QStringLiteral(": ") +
                                                  history.lastError().value_or(QString())));
        QVERIFY2(history.items().size() >= std::min(added, settings.captureHistoryLimit()),
                 qPrintable(round));
        for (const CaptureHistoryStore::Item& item : history.items()) {
            const QString path = item.url.toLocalFile();
            if (whole.contains(path))
                continue;
            QVERIFY2(QImage(path).size() == storeKillImageSize,
                     qPrintable(round + QStringLiteral(": ") + path));
            whole.insert(path);
        }
    }

    // Every pin added is listed, up to the library's limit, and every one listed has its whole
    // image.
    static void checkPins(const QString& folder, int added, WholeFiles& whole, int& unlistedFound,
                          const QString& round) {
        UserDefaults defaults(QDir(folder).filePath(QStringLiteral("settings.json")));
        const AppSettings settings(defaults);
        const QString pinFolder = QDir(folder).filePath(QStringLiteral("pins"));
        const ListedFolder layout{
            .folder = pinFolder + QStringLiteral("/Images"),
            .manifests = {pinFolder + QStringLiteral("/manifest.json"),
                          pinFolder + u'/' + QString::fromLatin1(setAsideRecordsName)},
            .isOurs = [](const QString& name) { return pinIdOfFileName(name).has_value(); }};
        const StoreFolderBefore before(layout, unlistedFound, round);
        PinLibraryStore pins(pinFolder);
        before.checkAfterLoad();
        QVERIFY2(!pins.setAsideManifest(), qPrintable(round));
        QVERIFY2(
            pins.entries().size() >= std::min(added, settings.pinLibraryLimit()),
            qPrintable(round + QStringLiteral(": %1 of %2").arg(pins.entries().size()).arg(added)));
        // A copy: reading an image marks the pin as used, which rewrites the list.
        const QList<PinLibraryStore::Entry> entries = pins.entries();
        for (const PinLibraryStore::Entry& entry : entries) {
            const QString path = pins.imagesDirectory() + u'/' + entry.fileName;
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(round + QStringLiteral(": ") + path));
            if (whole.contains(path))
                continue;
            const PinResult<QImage> image = pins.image(entry.id);
            QVERIFY2(image.hasValue() && image.value().size() == storeKillImageSize,
                     qPrintable(round + QStringLiteral(": ") + path));
            whole.insert(path);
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
