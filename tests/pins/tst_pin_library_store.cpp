#include "app/NotificationCenter.h"
#include "pins/PinLibraryStore.h"
#include "support/TestFiles.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QJsonArray manifestArray(const QString& path) {
    return QJsonDocument::fromJson(readAll(path)).array();
}

QJsonObject record(const QString& id, const QString& fileName, double lastAccessedMs = 2000) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("fileName"), fileName},
            {QStringLiteral("createdAt"), 1000.0},
            {QStringLiteral("lastAccessedAt"), lastAccessedMs},
            {QStringLiteral("pixelWidth"), 4},
            {QStringLiteral("pixelHeight"), 3},
            {QStringLiteral("scale"), 2.0}};
}

const QString validId = QStringLiteral("11111111-2222-3333-4444-555555555555");
const QString otherId = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");

// A clock that moves one second on at every reading, so every change has its own time.
struct SteppingClock {
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    QDateTime operator()() { return now = now.addSecs(1); }
};

} // namespace

class PinLibraryStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> home_;
    QString root_;
    NotificationCenter center_;
    int posts_ = 0;
    std::shared_ptr<SteppingClock> clock_;

    std::unique_ptr<PinLibraryStore> makeStore() {
        return std::make_unique<PinLibraryStore>(
            root_, [clock = clock_] { return (*clock)(); }, &center_);
    }
    QString imagesDir() const { return root_ + QStringLiteral("/Images"); }
    QString manifest() const { return root_ + QStringLiteral("/manifest.json"); }
    void seedImages(const QStringList& names) {
        QDir().mkpath(imagesDir());
        for (const QString& folder : {root_, imagesDir()})
            ::chmod(QFile::encodeName(folder).constData(), 0700);
        for (const QString& name : names)
            filledImage(4, 3).save(imagesDir() + u'/' + name, "PNG");
    }
    // A folder where the manifest should be: every manifest write now fails, as on a full or
    // read-only disk, whatever user the tests run as.
    void breakManifestWrites() {
        QFile::remove(manifest());
        QVERIFY(QDir().mkpath(manifest()));
    }
    QList<QUuid> addPins(PinLibraryStore& store, int count) {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i) {
            const auto added = store.add(filledImage(10 + i, 8), 1.0);
            if (!added.hasValue())
                return {};
            ids.append(added.value().id);
        }
        return ids;
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        root_ = home_->path() + QStringLiteral("/data/vistrel/PinLibrary");
        clock_ = std::make_shared<SteppingClock>();
        posts_ = 0;
        center_.disconnect(this);
        center_.observe(QString::fromLatin1(notifications::pinLibraryListDidChange), this,
                        [this](const QVariant&) { ++posts_; });
    }

    void creatingTheStoreWritesNothing() {
        auto store = makeStore();
        QVERIFY(store->entries().isEmpty());
        QVERIFY(!QFileInfo::exists(root_));
    }

    void addStoresPrivatelyAndListsTheNewestFirst() {
        auto store = makeStore();
        const auto first = store->add(filledImage(30, 20), 2.0);
        const auto second = store->add(filledImage(8, 6), 1.0);
        QVERIFY(first.hasValue() && second.hasValue());
        QCOMPARE(posts_, 2);
        QCOMPARE(store->entries().first().id, second.value().id);
        const QJsonArray saved = manifestArray(manifest());
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.last().toObject().value(QStringLiteral("id")).toString(),
                 second.value().id.toString(QUuid::WithoutBraces).toUpper());
        const PinLibraryEntry& entry = first.value();
        QCOMPARE(entry.fileName, entry.id.toString(QUuid::WithoutBraces).toUpper() + ".png");
        QCOMPARE(entry.pixelWidth, 30);
        QCOMPARE(entry.pixelHeight, 20);
        QCOMPARE(entry.createdAt, entry.lastAccessedAt);
        QCOMPARE(modeOf(root_), mode_t(0700));
        QCOMPARE(modeOf(imagesDir()), mode_t(0700));
        QCOMPARE(modeOf(manifest()), mode_t(0600));
        QCOMPARE(modeOf(imagesDir() + u'/' + entry.fileName), mode_t(0600));
        // What a fresh start reads back is what was written.
        auto reopened = makeStore();
        QCOMPARE(reopened->entries(), store->entries());
    }

    void addClampsTheScale_data() {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        QTest::newRow("zero") << 0.0 << 0.01;
        QTest::newRow("negative") << -3.0 << 0.01;
        QTest::newRow("below the floor") << 0.004 << 0.01;
        QTest::newRow("retina") << 2.0 << 2.0;
        QTest::newRow("not a number") << qQNaN() << 1.0;
    }
    void addClampsTheScale() {
        QFETCH(double, given);
        QFETCH(double, stored);
        auto store = makeStore();
        const auto added = store->add(filledImage(5, 5), given);
        QVERIFY(added.hasValue());
        QCOMPARE(added.value().scale, stored);
        QCOMPARE(makeStore()->entries().first().scale, stored);
    }

    void addOfAnImageThatCannotBeEncodedChangesNothing() {
        auto store = makeStore();
        const auto added = store->add(QImage(), 1.0);
        QVERIFY(!added.hasValue());
        QCOMPARE(added.error().kind(), PinStoreError::Case::exportFailed);
        QVERIFY(!QFileInfo::exists(root_));
        QCOMPARE(posts_, 0);
    }

    void loadRefusesBadRecordsOneByOne_data() {
        QTest::addColumn<QJsonObject>("bad");
        const QString badId = QStringLiteral("99999999-8888-7777-6666-555555555555");
        auto withScale = [&](const QJsonValue& scale) {
            QJsonObject object = record(badId, "bad.png");
            object.insert(QStringLiteral("scale"), scale);
            return object;
        };
        auto withoutKey = [&](const char* key) {
            QJsonObject object = record(badId, "bad.png");
            object.remove(QLatin1String(key));
            return object;
        };
        QTest::newRow("folder part") << record(badId, "sub/x.png");
        QTest::newRow("parent folder") << record(badId, "../x.png");
        QTest::newRow("upper-case extension") << record(badId, "X.PNG");
        QTest::newRow("other extension") << record(badId, "x.jpg");
        QTest::newRow("empty name") << record(badId, "");
        QTest::newRow("missing file") << record(badId, "gone.png");
        QTest::newRow("scale not a number") << withScale(QJsonValue(QJsonValue::Null));
        QTest::newRow("scale as text") << withScale(QStringLiteral("NaN"));
        QTest::newRow("zero scale") << withScale(0.0);
        QTest::newRow("negative scale") << withScale(-2.0);
        QJsonObject zeroWidth = record(badId, "bad.png");
        zeroWidth.insert(QStringLiteral("pixelWidth"), 0);
        QTest::newRow("zero width") << zeroWidth;
        QJsonObject negativeHeight = record(badId, "bad.png");
        negativeHeight.insert(QStringLiteral("pixelHeight"), -4);
        QTest::newRow("negative height") << negativeHeight;
        QTest::newRow("no identifier") << withoutKey("id");
        QTest::newRow("no access date") << withoutKey("lastAccessedAt");
        QJsonObject badUuid = record(QStringLiteral("not-a-uuid"), "bad.png");
        QTest::newRow("bad identifier") << badUuid;
    }
    void loadRefusesBadRecordsOneByOne() {
        QFETCH(QJsonObject, bad);
        seedImages({"ok.png", "bad.png", "x.jpg", "X.PNG"});
        QDir().mkpath(imagesDir() + "/sub");
        filledImage(4, 3).save(imagesDir() + "/sub/x.png", "PNG");
        filledImage(4, 3).save(root_ + "/x.png", "PNG");
        QVERIFY(writeAll(manifest(),
                         QJsonDocument(QJsonArray{bad, record(validId, "ok.png")}).toJson()));
        auto store = makeStore();
        QCOMPARE(store->entries().size(), 1);
        QCOMPARE(store->entries().first().id, QUuid::fromString(validId));
        QVERIFY(!store->setAsideManifest());
        // The next write leaves the refused record out; its file is not touched. The record
        // itself is kept beside the manifest, unless only its file was gone.
        QVERIFY(store->add(filledImage(3, 3), 1.0).hasValue());
        QCOMPARE(manifestArray(manifest()).size(), 2);
        QVERIFY(QFileInfo::exists(imagesDir() + "/bad.png"));
        const QJsonArray setAside = manifestArray(root_ + "/manifest.set-aside.json");
        QCOMPARE(setAside.contains(bad), QTest::currentDataTag() != QLatin1String("missing file"));
    }

    // Two pins listing one file: pruning or removing the other must not take the kept pin's
    // image, so only the most recently used is kept and the other record set aside.
    void pinsSharingAFileKeepIt() {
        seedImages({"shared.png"});
        const QJsonObject older = record(otherId, "shared.png", 1000);
        QVERIFY(writeAll(
            manifest(),
            QJsonDocument(QJsonArray{older, record(validId, "shared.png", 5000)}).toJson()));
        auto store = makeStore();
        QVERIFY(!store->prune(1, {}));
        QVERIFY(!store->remove(QUuid::fromString(otherId)));
        QCOMPARE(store->entries().size(), 1);
        QCOMPARE(store->entries().first().id, QUuid::fromString(validId));
        QVERIFY(QFileInfo::exists(imagesDir() + "/shared.png"));
        QVERIFY(store->image(QUuid::fromString(validId)).hasValue());
        QCOMPARE(manifestArray(root_ + "/manifest.set-aside.json"), QJsonArray{older});
    }

    // Callers pass identifiers straight from entries(), which every change replaces.
    void identifiersFromTheStoresOwnEntries() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 3);
        QCOMPARE(ids.size(), 3);
        for (const QUuid& id : ids)
            QVERIFY(store->thumbnail(id)); // each change then looks up its cached thumbnail
        const QUuid replaced = store->entries().last().id;
        const auto result = store->replace(store->entries().last().id, filledImage(6, 6));
        QVERIFY(result.hasValue());
        QCOMPARE(result.value().id, replaced);
        const QUuid removed = store->entries().last().id;
        QVERIFY(!store->remove(store->entries().last().id));
        QVERIFY(!store->entry(removed));
        QCOMPARE(store->entries().size(), 2);
        QVERIFY(store->image(store->entries().last().id).hasValue());
    }

    void duplicateIdentifiersKeepTheMostRecentlyUsed() {
        seedImages({"old.png", "new.png"});
        QVERIFY(writeAll(manifest(), QJsonDocument(QJsonArray{record(validId, "old.png", 1000),
                                                              record(validId, "new.png", 5000)})
                                         .toJson()));
        auto store = makeStore();
        QCOMPARE(store->entries().size(), 1);
        QCOMPARE(store->entries().first().fileName, QStringLiteral("new.png"));
    }

    void unparseableManifestIsSetAsideBeforeAnyWrite_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("[{\"id\": \"1111");
        QTest::newRow("an object") << QByteArray("{\"pins\": []}");
        QTest::newRow("not JSON") << QByteArray("\x89PNG garbage");
    }
    void unparseableManifestIsSetAsideBeforeAnyWrite() {
        QFETCH(QByteArray, content);
        seedImages({"ok.png"});
        QVERIFY(writeAll(manifest(), content));
        auto store = makeStore();
        QVERIFY(store->entries().isEmpty());
        const auto aside = store->setAsideManifest();
        QVERIFY(aside);
        QCOMPARE(readAll(*aside), content);
        QVERIFY(store->add(filledImage(3, 3), 1.0).hasValue());
        QCOMPARE(readAll(*aside), content);
        QVERIFY(QFileInfo::exists(imagesDir() + "/ok.png"));
    }

    void failedManifestWriteRollsBack_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("add") << "add";
        QTest::newRow("replace") << "replace";
        QTest::newRow("prune") << "prune";
        QTest::newRow("remove") << "remove";
    }
    void failedManifestWriteRollsBack() {
        QFETCH(QString, operation);
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 3);
        QCOMPARE(ids.size(), 3);
        const auto thumbnailBefore = store->thumbnail(ids.first());
        QVERIFY(thumbnailBefore);
        const QList<PinLibraryEntry> entriesBefore = store->entries();
        const QStringList filesBefore = filesIn(imagesDir());
        QList<QByteArray> bytesBefore;
        for (const QString& file : filesBefore)
            bytesBefore.append(readAll(imagesDir() + u'/' + file));
        posts_ = 0;
        breakManifestWrites();

        bool failed = false;
        if (operation == "add")
            failed = !store->add(filledImage(7, 7), 1.0).hasValue();
        else if (operation == "replace")
            failed = !store->replace(ids.first(), filledImage(50, 40, Qt::red)).hasValue();
        else if (operation == "prune")
            failed = store->prune(0, {}).has_value();
        else
            failed = store->remove(ids.first()).has_value();

        QVERIFY(failed);
        QCOMPARE(store->entries(), entriesBefore);
        QCOMPARE(filesIn(imagesDir()), filesBefore);
        for (qsizetype i = 0; i < filesBefore.size(); ++i)
            QCOMPARE(readAll(imagesDir() + u'/' + filesBefore[i]), bytesBefore[i]);
        QCOMPARE(store->thumbnail(ids.first())->image, thumbnailBefore->image);
        QCOMPARE(posts_, 0);
    }

    void pruneRemovesTheLeastRecentlyUsedClosedPins_data() {
        QTest::addColumn<int>("pins");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("open"); // indexes in the order the pins were added
        QTest::addColumn<QList<int>>("removed");
        QTest::newRow("twelve closed, limit ten") << 12 << 10 << QList<int>{} << QList<int>{0, 1};
        QTest::newRow("old open pins stay") << 13 << 8 << QList<int>{0, 1, 2} << QList<int>{3, 4};
        QTest::newRow("limit zero") << 4 << 0 << QList<int>{2} << QList<int>{0, 1, 3};
        QTest::newRow("negative limit") << 3 << -5 << QList<int>{} << QList<int>{0, 1, 2};
        QTest::newRow("at the limit") << 5 << 5 << QList<int>{} << QList<int>{};
        QTest::newRow("open pins over the limit")
            << 4 << 1 << QList<int>{0, 1, 2, 3} << QList<int>{};
    }
    void pruneRemovesTheLeastRecentlyUsedClosedPins() {
        QFETCH(int, pins);
        QFETCH(int, limit);
        QFETCH(QList<int>, open);
        QFETCH(QList<int>, removed);
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, pins);
        QCOMPARE(ids.size(), pins);
        QSet<QUuid> openIds;
        for (int index : open)
            openIds.insert(ids[index]);
        QList<PinLibraryEntry> expected = store->entries();
        QSet<QString> goneFiles;
        for (int index : removed) {
            goneFiles.insert(store->entry(ids[index])->fileName);
            expected.removeIf([&](const PinLibraryEntry& e) { return e.id == ids[index]; });
        }
        const QByteArray manifestBefore = readAll(manifest());
        posts_ = 0;

        QVERIFY(!store->prune(limit, openIds));

        QCOMPARE(store->entries(), expected);
        QCOMPARE(posts_, removed.isEmpty() ? 0 : 1);
        if (removed.isEmpty())
            QCOMPARE(readAll(manifest()), manifestBefore);
        QCOMPARE(manifestArray(manifest()).size(), expected.size());
        for (const QString& file : goneFiles)
            QVERIFY(!QFileInfo::exists(imagesDir() + u'/' + file));
        QCOMPARE(filesIn(imagesDir()).size(), expected.size());
    }

    void pruneGoesByLastUseNotByCreation() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 3);
        QVERIFY(store->image(ids[0]).hasValue()); // the oldest pin is now the most recently used
        QVERIFY(!store->prune(1, {}));
        QCOMPARE(store->entries().size(), 1);
        QCOMPARE(store->entries().first().id, ids[0]);
    }

    void readingTheImageMovesThePinToTheFrontSilently() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 3);
        posts_ = 0;
        const auto image = store->image(ids[0]);
        QVERIFY(image.hasValue());
        QCOMPARE(image.value().size(), QSize(10, 8));
        QCOMPARE(store->entries().first().id, ids[0]);
        QCOMPARE(makeStore()->entries().first().id, ids[0]);
        QCOMPARE(posts_, 0);

        // When the order cannot be saved the image is still given and the order stays.
        breakManifestWrites();
        QVERIFY(store->image(ids[1]).hasValue());
        QCOMPARE(store->entries().first().id, ids[0]);
    }

    void imageErrors() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 2);
        QCOMPARE(store->image(QUuid::createUuid()).error().kind(),
                 PinStoreError::Case::imageNotFound);
        QVERIFY(QFile::remove(imagesDir() + u'/' + store->entry(ids[0])->fileName));
        const auto missing = store->image(ids[0]);
        QCOMPARE(missing.error().kind(), PinStoreError::Case::imageNotFound);
        QCOMPARE(missing.error().localizedDescription(),
                 QStringLiteral("找不到 Pin 图片，可能已被删除。"));
        QVERIFY(writeAll(imagesDir() + u'/' + store->entry(ids[1])->fileName, "not a png"));
        const auto broken = store->image(ids[1]);
        QCOMPARE(broken.error().kind(), PinStoreError::Case::imageDecodingFailed);
        QCOMPARE(broken.error().localizedDescription(), QStringLiteral("无法读取 Pin 图片。"));
    }

    void replaceKeepsIdentityAndSwapsTheFile() {
        auto store = makeStore();
        const auto added = store->add(filledImage(800, 600), 2.0);
        QVERIFY(added.hasValue());
        const PinLibraryEntry before = added.value();
        QCOMPARE(store->thumbnail(before.id)->image.size(), QSize(240, 180));
        posts_ = 0;

        const auto replaced = store->replace(before.id, filledImage(100, 300, Qt::red));

        QVERIFY(replaced.hasValue());
        const PinLibraryEntry& after = replaced.value();
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.createdAt, before.createdAt);
        QCOMPARE(after.scale, 2.0);
        QCOMPARE(after.pixelWidth, 100);
        QCOMPARE(after.pixelHeight, 300);
        QVERIFY(after.lastAccessedAt > before.lastAccessedAt);
        QVERIFY(
            after.fileName.startsWith(before.id.toString(QUuid::WithoutBraces).toUpper() + u'-'));
        QCOMPARE(filesIn(imagesDir()), QStringList{after.fileName});
        QCOMPARE(posts_, 1);
        const auto thumbnail = store->thumbnail(before.id);
        QCOMPARE(thumbnail->image.size(), QSize(80, 240));
        QCOMPARE(thumbnail->image.pixelColor(40, 120), QColor(Qt::red));
        QCOMPARE(thumbnail->pointSize, QSizeF(50, 150));
        QCOMPARE(store->replace(QUuid::createUuid(), filledImage(2, 2)).error().kind(),
                 PinStoreError::Case::imageNotFound);
    }

    void thumbnailIsSmallButKnowsThePinSize() {
        auto store = makeStore();
        const auto added = store->add(filledImage(800, 600), 2.0);
        const auto thumbnail = store->thumbnail(added.value().id);
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->pointSize, QSizeF(400, 300));
        QVERIFY(std::max(thumbnail->image.width(), thumbnail->image.height()) <= 240);
        QVERIFY(!store->thumbnail(QUuid::createUuid()));
    }

    void removeDeletesOnlyThatPin() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 2);
        posts_ = 0;
        QVERIFY(!store->remove(QUuid::createUuid()));
        QCOMPARE(posts_, 0);
        const QString file = store->entry(ids[0])->fileName;
        QVERIFY(!store->remove(ids[0]));
        QCOMPARE(posts_, 1);
        QCOMPARE(store->entries().size(), 1);
        QVERIFY(!QFileInfo::exists(imagesDir() + u'/' + file));
        QVERIFY(!store->thumbnail(ids[0]));
        QCOMPARE(makeStore()->entries().size(), 1);
    }

    void equalUseTimesKeepTheirOrder() {
        QList<PinLibraryEntry> entries(4);
        const QDateTime same = QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC);
        for (int i = 0; i < 4; ++i) {
            entries[i].id = QUuid::createUuid();
            entries[i].lastAccessedAt = i == 2 ? same.addSecs(1) : same;
        }
        const QList<PinLibraryEntry> original = entries;
        sortByLastAccess(entries);
        QCOMPARE(entries[0].id, original[2].id);
        QCOMPARE(entries[1].id, original[0].id);
        QCOMPARE(entries[2].id, original[1].id);
        QCOMPARE(entries[3].id, original[3].id);
    }
};

QTEST_GUILESS_MAIN(PinLibraryStoreTest)
#include "tst_pin_library_store.moc"
