#include "capture/CaptureHistoryStore.h"
#include "capture/CaptureThumbnail.h"
#include "support/TestFiles.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

QStringList pngsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
}

QJsonObject manifestEntry(const QString& id, const QString& fileName) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("fileName"), fileName},
            {QStringLiteral("createdAt"), 1.5},
            {QStringLiteral("width"), 4},
            {QStringLiteral("height"), 3}};
}

} // namespace

// Each test gets its own settings file and history folder below the isolated home.
class CaptureHistoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<AppSettings> settings_;
    QString folder_;
    int run_ = 0;

    std::unique_ptr<CaptureHistoryStore> makeStore(CaptureHistoryStore::Clock clock = {}) {
        if (!clock)
            clock = &QDateTime::currentDateTimeUtc;
        return std::make_unique<CaptureHistoryStore>(folder_, *settings_, clock);
    }

private Q_SLOTS:
    void init() {
        ++run_;
        const QString base = QDir::homePath() + QStringLiteral("/run%1").arg(run_);
        defaults_ = std::make_unique<UserDefaults>(base + QStringLiteral("/settings.json"));
        settings_ = std::make_unique<AppSettings>(*defaults_);
        folder_ = base + QStringLiteral("/data/vistrel/CaptureHistory");
    }

    void defaultFolderIsPrivateDataFolder() {
        QCOMPARE(CaptureHistoryStore::defaultDirectory(),
                 qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vistrel/CaptureHistory"));
    }

    void eleventhAddDropsTheOldest() {
        auto store = makeStore();
        for (int i = 0; i < 10; ++i)
            store->add(filledImage(10 + i, 10));
        const CaptureHistoryStore::Item oldest = store->items().back();
        QCOMPARE(oldest.pixelSize, QSizeF(10, 10));
        QVERIFY(QFileInfo::exists(oldest.url.toLocalFile()));

        store->add(filledImage(99, 20));
        QCOMPARE(store->items().size(), 10);
        QCOMPARE(pngsIn(folder_).size(), 10);
        QVERIFY(!QFileInfo::exists(oldest.url.toLocalFile()));
        QCOMPARE(store->items().front().pixelSize, QSizeF(99, 20));
        QCOMPARE(store->items().back().pixelSize, QSizeF(11, 10));

        // A new store reads the same ten back, newest first.
        QCOMPARE(makeStore()->items(), store->items());
    }

    void loweringTheLimitTrimsAtOnce() {
        auto store = makeStore();
        for (int i = 0; i < 10; ++i)
            store->add(filledImage(10 + i, 10));
        const QList<CaptureHistoryStore::Item> before = store->items();
        defaults_->setValue(QStringLiteral("captureHistoryLimit"), 3);
        store->trim();
        store->save();
        store->rebuildItems();
        QCOMPARE(store->items(), before.mid(0, 3));
        QCOMPARE(pngsIn(folder_).size(), 3);
        QCOMPARE(makeStore()->items(), before.mid(0, 3));
    }

    void removesOneCapture() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        store->add(filledImage(20, 20));
        const CaptureHistoryStore::Item first = store->items().back();
        store->remove(first.id);
        QCOMPARE(store->items().size(), 1);
        QVERIFY(!QFileInfo::exists(first.url.toLocalFile()));
        QCOMPARE(makeStore()->items(), store->items());
    }

    void removingAnUnknownIdWritesNothing() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        // Anything the store wrote now would replace this marker.
        QVERIFY(writeAll(store->manifestPath(), "marker"));
        store->remove(QUuid::createUuid());
        QCOMPARE(readAll(store->manifestPath()), QByteArray("marker"));
        QCOMPARE(store->items().size(), 1);
    }

    void rejectsTamperedFileNames_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("target"); // relative to the history folder
        QTest::newRow("parent folder") << "../x.png"
                                       << "../x.png";
        QTest::newRow("absolute path") << "%HOME%/victim.png"
                                       << "../../../../victim.png";
        QTest::newRow("another capture's name") << "%OTHER%"
                                                << "%OTHER%";
    }

    void rejectsTamperedFileNames() {
        QFETCH(QString, fileName);
        QFETCH(QString, target);
        QVERIFY(QDir().mkpath(folder_));
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        const QUuid tampered = QUuid::createUuid();
        const QString other = historyFileName(QUuid::createUuid());
        const QString lower = tampered.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
        for (QString* text : {&fileName, &target}) {
            text->replace(QStringLiteral("%HOME%"), QDir::homePath());
            text->replace(QStringLiteral("%OTHER%"), other);
            text->replace(QStringLiteral("%LOWER%"), lower);
        }
        const QString targetPath = QDir::cleanPath(folder_ + u'/' + target);
        QVERIFY(writeAll(targetPath, "keep me"));

        const QUuid good = QUuid::createUuid();
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(good), "png"));
        const QJsonArray manifest{
            manifestEntry(good.toString(QUuid::WithoutBraces).toUpper(), historyFileName(good)),
            manifestEntry(tampered.toString(QUuid::WithoutBraces).toUpper(), fileName)};
        QVERIFY(
            writeAll(folder_ + QStringLiteral("/manifest.json"), QJsonDocument(manifest).toJson()));

        auto store = makeStore();
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(store->items().front().id, good);
        store->remove(tampered);
        defaults_->setValue(QStringLiteral("captureHistoryLimit"), 1);
        store->add(filledImage(5, 5)); // trims the good one away
        QCOMPARE(readAll(targetPath), QByteArray("keep me"));
        store->remove(store->items().front().id);
        QVERIFY(QFileInfo::exists(targetPath));
    }

    // A record that fails a check is never forgotten silently: what can be kept is, the rest
    // goes beside the manifest and its file stays, named in the error.
    void recordsThatFailACheck_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("fractional width")
            << "width" << QJsonValue(1920.5) << true << QSizeF(1921, 3);
        QTest::newRow("fractional height") << "height" << QJsonValue(2.4) << true << QSizeF(4, 2);
        QTest::newRow("lower-case file name")
            << "fileName" << QJsonValue("%LOWER%") << true << QSizeF(4, 3);
        // The record in other letter case than its file on disk still finds it.
        QTest::newRow("lower-case record of an upper-case file")
            << "fileName" << QJsonValue("%LOWER_RECORD%") << true << QSizeF(4, 3);
        QTest::newRow("zero width") << "width" << QJsonValue(0) << false << QSizeF();
        QTest::newRow("width beyond any screen")
            << "width" << QJsonValue(1e12) << false << QSizeF();
        QTest::newRow("date beyond any calendar")
            << "createdAt" << QJsonValue(1e300) << false << QSizeF();
        QTest::newRow("another record's file")
            << "fileName" << QJsonValue("%GOOD%") << false << QSizeF();
    }

    void recordsThatFailACheck() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, kept);
        QFETCH(QSizeF, size);
        QVERIFY(QDir().mkpath(folder_));
        const QUuid good = QUuid::createUuid();
        const QUuid odd = QUuid::createUuid();
        const QString lower = odd.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
        const bool upperOnDisk = value.toString() == QLatin1StringView("%LOWER_RECORD%");
        if (value.toString() == QLatin1StringView("%LOWER%") || upperOnDisk)
            value = lower;
        if (value.toString() == QLatin1StringView("%GOOD%"))
            value = historyFileName(good);
        QJsonObject record =
            manifestEntry(odd.toString(QUuid::WithoutBraces).toUpper(), historyFileName(odd));
        record.insert(key, value);
        const QString oddFile =
            folder_ + u'/' +
            (upperOnDisk ? historyFileName(odd) : record.value("fileName").toString());
        QVERIFY(writeAll(oddFile, "odd"));
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(good), "good"));
        QVERIFY(writeAll(
            folder_ + QStringLiteral("/manifest.json"),
            QJsonDocument(QJsonArray{manifestEntry(good.toString(QUuid::WithoutBraces).toUpper(),
                                                   historyFileName(good)),
                                     record})
                .toJson()));

        auto store = makeStore();
        store->add(filledImage(5, 5)); // rewrites the manifest
        const auto found = std::find_if(store->items().begin(), store->items().end(),
                                        [&](const auto& item) { return item.id == odd; });
        QCOMPARE(found != store->items().end(), kept);
        QCOMPARE(readAll(folder_ + u'/' + historyFileName(good)), QByteArray("good"));
        if (kept) {
            QCOMPARE(found->pixelSize, size);
            QCOMPARE(makeStore()->items().size(), 3);
            store->remove(odd);
            QVERIFY(!QFileInfo::exists(oddFile));
            return;
        }
        if (oddFile != folder_ + u'/' + historyFileName(good))
            QCOMPARE(readAll(oddFile), QByteArray("odd"));
        QVERIFY(store->lastError().has_value());
        if (key != QLatin1StringView("fileName"))
            QVERIFY2(store->lastError()->contains(historyFileName(odd)),
                     qPrintable(*store->lastError()));
        const QJsonArray setAside =
            QJsonDocument::fromJson(readAll(folder_ + QStringLiteral("/manifest.set-aside.json")))
                .array();
        QCOMPARE(setAside, QJsonArray{record});
        store->clear();
        QVERIFY(pngsIn(folder_).isEmpty());
        QVERIFY(!QFileInfo::exists(folder_ + QStringLiteral("/manifest.set-aside.json")));
    }

    void addsEncodedBytesOnceTheyAreWritten() {
        auto store = makeStore();
        QByteArray png;
        QBuffer buffer(&png);
        const QImage image = filledImage(64, 32, Qt::red);
        QVERIFY(image.save(&buffer, "PNG"));
        std::optional<bool> kept;
        store->add(png, image, [&](bool result) { kept = result; });
        QVERIFY(store->items().isEmpty()); // the file is still being written
        QTRY_VERIFY(kept.has_value());
        QVERIFY(*kept);
        QCOMPARE(store->items().size(), 1);
        const CaptureHistoryStore::Item item = store->items().front();
        QCOMPARE(item.pixelSize, QSizeF(64, 32));
        QCOMPARE(readAll(item.url.toLocalFile()), png);
        QCOMPARE(modeOf(item.url.toLocalFile()), mode_t(0600));
        QCOMPARE(makeStore()->items().size(), 1);
        // Its menu thumbnail was made with the file.
        QVERIFY(QFile::remove(item.url.toLocalFile()));
        const auto thumbnail = store->thumbnail(item, CaptureHistoryStore::menuThumbnailSide);
        QVERIFY(thumbnail.has_value());
        QCOMPARE(thumbnail->pixelColor(8, 8), QColor(Qt::red));
    }

    // After a restart the menu's thumbnails come from the small files beside the captures,
    // which go with them.
    void thumbnailsAreKeptBesideTheirCaptures() {
        makeStore()->add(filledImage(1000, 500, Qt::red));
        auto store = makeStore();
        const CaptureHistoryStore::Item item = store->items().front();
        const QString thumbnailFile =
            item.url.toLocalFile().replace(QStringLiteral(".png"), QStringLiteral(".thumbnail"));
        QCOMPARE(modeOf(thumbnailFile), mode_t(0600));
        QVERIFY(writeAll(item.url.toLocalFile(), "no longer an image"));
        const auto thumbnail = store->thumbnail(item, CaptureHistoryStore::menuThumbnailSide);
        QVERIFY(thumbnail.has_value());
        QCOMPARE(thumbnail->pixelColor(8, 8), QColor(Qt::red));
        store->remove(item.id);
        QVERIFY(!QFileInfo::exists(thumbnailFile));
    }

    void clearingWhileAWriteRunsKeepsNothing() {
        auto store = makeStore();
        QByteArray png;
        QBuffer buffer(&png);
        const QImage image = filledImage(64, 32);
        QVERIFY(image.save(&buffer, "PNG"));
        std::optional<bool> kept;
        store->add(png, image, [&](bool result) { kept = result; });
        store->clear();
        QTRY_VERIFY(kept.has_value());
        QVERIFY(!*kept);
        QVERIFY(store->items().isEmpty());
        QVERIFY(pngsIn(folder_).isEmpty());
    }

    void duplicateEntriesNameTheirFileOnce() {
        QVERIFY(QDir().mkpath(folder_));
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        const QUuid id = QUuid::createUuid();
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(id), "png"));
        const QJsonObject entry =
            manifestEntry(id.toString(QUuid::WithoutBraces).toUpper(), historyFileName(id));
        QVERIFY(writeAll(folder_ + QStringLiteral("/manifest.json"),
                         QJsonDocument(QJsonArray{entry, entry}).toJson()));

        auto store = makeStore();
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(store->items().front().id, id);
    }

    void clearRemovesEveryCaptureAndTheManifest() {
        auto store = makeStore();
        for (int i = 0; i < 3; ++i)
            store->add(filledImage(10, 10));
        // What an unreadable manifest or an interrupted add leaves behind.
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(QUuid::createUuid()), "orphan"));
        QVERIFY(writeAll(folder_ + QStringLiteral("/notes.txt"), "not a capture"));
        store->clear();
        QVERIFY(store->items().isEmpty());
        QVERIFY(pngsIn(folder_).isEmpty());
        QVERIFY(!QFileInfo::exists(store->manifestPath()));
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/notes.txt")));
    }

    void keepsFilesPrivate() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        QCOMPARE(modeOf(folder_), mode_t(0700));
        QCOMPARE(modeOf(store->manifestPath()), mode_t(0600));
        QCOMPARE(modeOf(store->items().front().url.toLocalFile()), mode_t(0600));
    }

    void refusesAFolderOthersCanReach() {
        const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(QFileInfo(folder_).absolutePath()));
        QVERIFY(QFile::link(elsewhere, folder_));
        QStringList shown;
        CaptureHistoryStore store(folder_, *settings_, &QDateTime::currentDateTimeUtc,
                                  [&](const QString& problem) { shown.append(problem); });
        QVERIFY(shown.isEmpty()); // nothing the user did yet
        store.add(filledImage(10, 10));
        store.add(filledImage(10, 10));
        QVERIFY(store.items().isEmpty());
        QVERIFY(store.lastError().has_value());
        QVERIFY(QDir(elsewhere).isEmpty());
        QCOMPARE(shown.size(), 1); // once, not at every capture
        QVERIFY(shown.front().contains(*store.lastError()));
    }

    // The umask makes the data folders 0755: the history tightens its own and works.
    void aWideFolderOfOursIsTightened() {
        QVERIFY(QDir().mkpath(folder_));
        QVERIFY(::chmod(QFile::encodeName(folder_).constData(), 0755) == 0);
        auto store = makeStore();
        store->add(filledImage(10, 10));
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(modeOf(folder_), mode_t(0700));
    }

    // A link planted in the manifest's place is replaced by nothing: no write goes through it.
    void neverWritesThroughALinkedManifest() {
        const QString outside = QDir::homePath() + QStringLiteral("/outside.json");
        QVERIFY(writeAll(outside, "[]"));
        QVERIFY(QDir().mkpath(folder_));
        QVERIFY(QFile::link(outside, folder_ + QStringLiteral("/manifest.json")));
        auto store = makeStore();
        store->add(filledImage(10, 10));
        QCOMPARE(readAll(outside), QByteArray("[]"));
        QVERIFY(store->lastError().has_value());
    }

    void writesTheManifestForm() {
        const QDateTime oneMinuteIn(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC);
        auto store = makeStore([&] { return oneMinuteIn; });
        store->add(filledImage(640, 480));
        const QJsonArray array = QJsonDocument::fromJson(readAll(store->manifestPath())).array();
        QCOMPARE(array.size(), 1);
        const QJsonObject entry = array.first().toObject();
        const CaptureHistoryStore::Item item = store->items().front();
        QCOMPARE(entry.value(QStringLiteral("createdAt")).toDouble(), 60.0);
        QCOMPARE(entry.value(QStringLiteral("id")).toString(),
                 item.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(entry.value(QStringLiteral("fileName")).toString(), historyFileName(item.id));
        QCOMPARE(entry.value(QStringLiteral("width")).toInt(), 640);
        QCOMPARE(entry.value(QStringLiteral("height")).toInt(), 480);
        QCOMPARE(item.createdAt, oneMinuteIn);
        QCOMPARE(QImage(item.url.toLocalFile()).size(), QSize(640, 480));
    }

    void dropsEntriesWhoseFileIsGone() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        store->add(filledImage(20, 20));
        const QByteArray manifest = readAll(store->manifestPath());
        QVERIFY(QFile::remove(store->items().front().url.toLocalFile()));
        auto reloaded = makeStore();
        QCOMPARE(reloaded->items().size(), 1);
        QCOMPARE(readAll(reloaded->manifestPath()), manifest); // until the next change
    }

    void unreadableManifestIsEmptyHistoryAndKept_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::newRow("entry without width")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
                          R"("fileName":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
                          R"("createdAt":1,"height":2}])");
        QTest::newRow("not JSON") << QByteArray("{{{");
        QTest::newRow("width as text")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
                          R"("fileName":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
                          R"("createdAt":1,"width":"2","height":2}])");
        QTest::newRow("larger than any manifest")
            << QByteArray("[") + QByteArray(5 * 1024 * 1024, ' ') + QByteArray("]");
    }

    void unreadableManifestIsEmptyHistoryAndKept() {
        QFETCH(QByteArray, manifest);
        QVERIFY(QDir().mkpath(folder_));
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        QVERIFY(
            writeAll(folder_ + QStringLiteral("/6F9619FF-8B86-D011-B42D-00C04FC964FF.png"), "png"));
        QVERIFY(writeAll(folder_ + QStringLiteral("/manifest.json"), manifest));
        auto store = makeStore();
        QVERIFY(store->items().isEmpty());
        QVERIFY(store->lastError().has_value());
        QCOMPARE(readAll(folder_ + QStringLiteral("/manifest.json.unreadable")), manifest);
    }

    void thumbnailsAreMadeOnceAndCached() {
        auto store = makeStore();
        QImage image = filledImage(1000, 500, Qt::red);
        store->add(image);
        const CaptureHistoryStore::Item item = store->items().front();
        // The menu's thumbnail comes from the cache, not from the file.
        QVERIFY(QFile::remove(item.url.toLocalFile()));
        const auto thumbnail = store->thumbnail(item, CaptureHistoryStore::menuThumbnailSide);
        QVERIFY(thumbnail.has_value());
        QCOMPARE(thumbnail->size(), QSize(16, 16));
        QCOMPARE(QColor(thumbnail->pixel(8, 8)), QColor(Qt::red));
        QCOMPARE(qAlpha(thumbnail->pixel(8, 1)), 0); // above the picture
        // Another side has to read the file, which is gone.
        QVERIFY(!store->thumbnail(item, 32).has_value());
    }

    void thumbnailOfALoadedCapture() {
        makeStore()->add(filledImage(50, 200, Qt::blue));
        auto store = makeStore();
        const auto thumbnail = store->thumbnail(store->items().front(), 16);
        QVERIFY(thumbnail.has_value());
        QCOMPARE(QColor(thumbnail->pixel(8, 8)), QColor(Qt::blue));
        QCOMPARE(qAlpha(thumbnail->pixel(1, 8)), 0);
    }

    void thumbnailGeometry_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("wide") << QSize(1000, 500) << QRectF(0, 4, 16, 8);
        QTest::newRow("tall") << QSize(100, 400) << QRectF(6, 0, 4, 16);
        QTest::newRow("small, scaled up") << QSize(4, 2) << QRectF(0, 4, 16, 8);
        QTest::newRow("square") << QSize(300, 300) << QRectF(0, 0, 16, 16);
    }

    void thumbnailGeometry() {
        QFETCH(QSize, size);
        QFETCH(QRectF, rect);
        QCOMPARE(thumbnailRect(size, 16), rect);
    }
};

QTEST_MAIN(CaptureHistoryTest)
#include "tst_capture_history.moc"
