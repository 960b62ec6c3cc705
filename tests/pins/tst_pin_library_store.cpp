/*
 * Tests the pin library's store against real files: adding, loading, replacing, reading, pruning
 * and removing pins, and what remains when a step fails. A test calls the store, then checks the
 * entries in memory, the manifest, the image folder and the number of notices. A second store made
 * on the same folder shows what was really saved. Loading is tested the other way round, by
 * writing images and a manifest by hand before the store is made, because the store reads them as
 * it starts.
 */
#include "PinStoreFixture.h"

#include <QFileInfo>

namespace {

// A record that loads as it stands, provided its file exists: the 4 × 3 size is that of the images
// seedImages writes. Tests spoil one field at a time, so a refusal can be put down to that field.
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

// A set, for checks of which pins are listed where their order is not the point.
QSet<QUuid> idsOf(const QList<PinLibraryEntry>& entries) {
    QSet<QUuid> ids;
    for (const PinLibraryEntry& entry : entries)
        ids.insert(entry.id);
    return ids;
}

const QString otherId = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");

} // namespace

class PinLibraryStoreTest : public PinStoreFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetStore(); }

    void creatingTheStoreWritesNothing() {
        auto store = makeStore();
        QVERIFY(store->entries().isEmpty());
        // Not even the library's folder may appear before there is something to keep.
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
        // The manifest runs the other way from entries(): the newest pin is last in the file and
        // first in memory.
        QCOMPARE(saved.last().toObject().value(QStringLiteral("id")).toString(),
                 second.value().id.toString(QUuid::WithoutBraces).toUpper());
        const PinLibraryEntry& entry = first.value();
        QCOMPARE(entry.fileName, entry.id.toString(QUuid::WithoutBraces).toUpper() + ".png");
        QCOMPARE(entry.pixelWidth, 30);
        QCOMPARE(entry.pixelHeight, 20);
        // The clock moves on at every reading, so equal times prove that add read it once and used
        // the value for both fields.
        QCOMPARE(entry.createdAt, entry.lastAccessedAt);
        // Folders and files are open to their owner alone, whatever the process's umask would have
        // allowed.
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
        // Scales under 0.01, zero and negative ones included, are raised to that floor, so a later
        // division by the scale stays finite.
        QTest::newRow("zero") << 0.0 << 0.01;
        QTest::newRow("negative") << -3.0 << 0.01;
        QTest::newRow("below the floor") << 0.004 << 0.01;
        QTest::newRow("retina") << 2.0 << 2.0;
        // NaN fails every comparison, so a plain lower bound need not catch it. It has its own
        // answer, 1.0.
        QTest::newRow("not a number") << qQNaN() << 1.0;
    }

    void addClampsTheScale() {
        QFETCH(double, given);
        QFETCH(double, stored);
        auto store = makeStore();
        const auto added = store->add(filledImage(5, 5), given);
        QVERIFY(added.hasValue());
        QCOMPARE(added.value().scale, stored);
        // Read through a new store: the corrected scale must be in the manifest too.
        QCOMPARE(makeStore()->entries().first().scale, stored);
    }

    void addOfAnImageThatCannotBeEncodedChangesNothing() {
        auto store = makeStore();
        const auto added = store->add(QImage(), 1.0);
        QVERIFY(!added.hasValue());
        QCOMPARE(added.error().kind(), PinStoreError::Case::exportFailed);
        // The encoding fails before anything touches the disk, so no empty library folder is left
        // behind.
        QVERIFY(!QFileInfo::exists(root_));
        QCOMPARE(posts_, 0);
    }

    void loadRefusesBadRecordsOneByOne_data() {
        QTest::addColumn<QJsonObject>("bad");
        const QString badId = QStringLiteral("99999999-8888-7777-6666-555555555555");
        // Builds a record that is sound except for its scale, given as any JSON value so that
        // wrong types can be tried as well as wrong numbers.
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
        // The test puts a real image at this path and at the parent-folder one below, so these
        // records are refused for the name itself and not because the file is absent.
        QTest::newRow("folder part") << record(badId, "sub/x.png");
        QTest::newRow("parent folder") << record(badId, "../x.png");
        QTest::newRow("upper-case extension") << record(badId, "X.PNG");
        QTest::newRow("other extension") << record(badId, "x.jpg");
        QTest::newRow("empty name") << record(badId, "");
        // The one row whose record is well formed but whose image does not exist.
        QTest::newRow("missing file") << record(badId, "gone.png");
        // JSON has no NaN, and Qt writes one as null, so null is how such a scale would look in a
        // manifest.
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
        // The bad record comes first, so the good one after it is reached only if loading goes on
        // past a refusal.
        QVERIFY(writeAll(manifest(),
                         QJsonDocument(QJsonArray{bad, record(validId, "ok.png")}).toJson()));
        auto store = makeStore();
        QCOMPARE(store->entries().size(), 1);
        QCOMPARE(store->entries().first().id, QUuid::fromString(validId));
        // The manifest as a whole could be parsed, so no copy of it is set aside; only single
        // records are.
        QVERIFY(!store->setAsideManifest());
        // The next write leaves the refused record out; its file is not touched. The record
        // itself is kept beside the manifest, unless only its file was gone.
        QVERIFY(store->add(filledImage(3, 3), 1.0).hasValue());
        // The sound record and the pin just added.
        QCOMPARE(manifestArray(manifest()).size(), 2);
        QVERIFY(QFileInfo::exists(imagesDir() + "/bad.png"));
        const QJsonArray setAside = manifestArray(root_ + "/manifest.set-aside.json");
        QCOMPARE(setAside.contains(bad), QTest::currentDataTag() != QLatin1String("missing file"));
    }

    // Two pins listing one file: pruning or removing the other must not take the kept pin's
    // image, so only the most recently used is kept and the other record set aside.
    void pinsSharingAFileKeepIt() {
        seedImages({"shared.png"});
        // Used at 1000 against 5000 for the other, so this is the record that gives way.
        const QJsonObject older = record(otherId, "shared.png", 1000);
        QVERIFY(writeAll(
            manifest(),
            QJsonDocument(QJsonArray{older, record(validId, "shared.png", 5000)}).toJson()));
        auto store = makeStore();
        // One pin is left after loading, which is within the limit, so the prune has nothing to
        // take.
        QVERIFY(!store->prune(1, {}));
        // Removing an id that is not listed is no error, and it must not reach the file that id
        // once named.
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
        // Copied before the call, because the entry the argument comes from is replaced during it
        // and could not be compared afterwards.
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
        // Both records carry the same id, and both files exist, so only the time of last use can
        // decide between them.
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
        // Valid JSON, but the top level must be an array, so it counts as unreadable too.
        QTest::newRow("an object") << QByteArray("{\"pins\": []}");
        QTest::newRow("not JSON") << QByteArray("\x89PNG garbage");
    }

    // The user is told, a copy of the manifest is kept, and the pins are listed again from
    // their images (named by their pins), lasting past the next start.
    void unparseableManifestIsSetAsideBeforeAnyWrite() {
        QFETCH(QByteArray, content);
        const QUuid kept = QUuid::createUuid();
        const QUuid replaced = QUuid::createUuid();
        // Both kinds of file name carry the pin's id, so both images can be listed again. ok.png
        // carries none: it is not listed, yet it must stay on disk.
        seedImages(
            {"ok.png", pinFileName(kept), replacedPinFileName(replaced, QUuid::createUuid())});
        QVERIFY(writeAll(manifest(), content));
        auto store = makeStore();
        QCOMPARE(idsOf(store->entries()), (QSet<QUuid>{kept, replaced}));
        // The lost manifest held no usable size, so the width has to come from the image itself.
        QCOMPARE(store->entries().first().pixelWidth, 4);
        const auto aside = store->setAsideManifest();
        QVERIFY(aside);
        QCOMPARE(readAll(*aside), content);
        QCOMPARE(told_.size(), 1);
        // The message names the copy, so the user can find it.
        QVERIFY2(told_.first().contains(*aside), qPrintable(told_.first()));
        QVERIFY(store->add(filledImage(3, 3), 1.0).hasValue());
        // The write just made goes to a new manifest and must not alter the copy.
        QCOMPARE(readAll(*aside), content);
        QVERIFY(QFileInfo::exists(imagesDir() + "/ok.png"));

        auto reopened = makeStore();
        // Two pins recovered and one added. The rebuilt manifest is readable, so this start finds
        // nothing to report and the count of messages below stays at one.
        QCOMPARE(reopened->entries().size(), 3);
        QCOMPARE(told_.size(), 1);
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
        // Asked for before the change, so the check at the end can tell whether a failed operation
        // left a changed thumbnail behind.
        const auto thumbnailBefore = store->thumbnail(ids.first());
        QVERIFY(thumbnailBefore);
        const QList<PinLibraryEntry> entriesBefore = store->entries();
        const QStringList filesBefore = filesIn(imagesDir());
        QList<QByteArray> bytesBefore;
        for (const QString& file : filesBefore)
            bytesBefore.append(readAll(imagesDir() + u'/' + file));
        posts_ = 0;
        // From here the images can still be written but the manifest cannot, which makes each
        // operation fail part of the way through.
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
        // Entries, file names, file contents and thumbnail are compared one after another, since
        // each could be left half changed by itself. A replace that kept its new image would show
        // up as an extra file, and a remove that deleted too early as one too few.
        QCOMPARE(store->entries(), entriesBefore);
        QCOMPARE(filesIn(imagesDir()), filesBefore);
        for (qsizetype i = 0; i < filesBefore.size(); ++i)
            QCOMPARE(readAll(imagesDir() + u'/' + filesBefore[i]), bytesBefore[i]);
        // The failed replace brought a red 50 × 40 image, so a thumbnail made from it could not
        // equal the earlier one.
        QCOMPARE(store->thumbnail(ids.first())->image, thumbnailBefore->image);
        // Listeners hear only of changes that were saved.
        QCOMPARE(posts_, 0);
    }

    void imageErrors() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 2);
        // An id that is not listed and a listed pin whose file is gone give the same kind of
        // error. A file that is there but is no image gives another.
        QCOMPARE(store->image(QUuid::createUuid()).error().kind(),
                 PinStoreError::Case::imageNotFound);
        // The entry stays in the store's list while its file goes, as when someone empties the
        // folder by hand.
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
        // The longer side is brought to 240: 800 × 600 shrinks by 0.3 to 240 × 180.
        QCOMPARE(store->thumbnail(before.id)->image.size(), QSize(240, 180));
        posts_ = 0;

        const auto replaced = store->replace(before.id, filledImage(100, 300, Qt::red));

        QVERIFY(replaced.hasValue());
        const PinLibraryEntry& after = replaced.value();
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.createdAt, before.createdAt);
        // The new image brings no scale of its own, so the pin keeps the one it was added with.
        QCOMPARE(after.scale, 2.0);
        QCOMPARE(after.pixelWidth, 100);
        QCOMPARE(after.pixelHeight, 300);
        QVERIFY(after.lastAccessedAt > before.lastAccessedAt);
        // The id is followed by a dash and a further part, so the new image does not overwrite the
        // old file. That is what lets a replace be undone when the manifest cannot be written.
        QVERIFY(
            after.fileName.startsWith(before.id.toString(QUuid::WithoutBraces).toUpper() + u'-'));
        // Once the replace has succeeded, the old image must be gone.
        QCOMPARE(filesIn(imagesDir()), QStringList{after.fileName});
        QCOMPARE(posts_, 1);
        const auto thumbnail = store->thumbnail(before.id);
        // 300 becomes 240, a factor of 0.8, so 100 becomes 80.
        QCOMPARE(thumbnail->image.size(), QSize(80, 240));
        // The middle pixel shows that the thumbnail comes from the new picture and not from one
        // kept since the call before the replace.
        QCOMPARE(thumbnail->image.pixelColor(40, 120), QColor(Qt::red));
        // Pixels over the scale that was kept: 100 / 2 by 300 / 2.
        QCOMPARE(thumbnail->pointSize, QSizeF(50, 150));
        QCOMPARE(store->replace(QUuid::createUuid(), filledImage(2, 2)).error().kind(),
                 PinStoreError::Case::imageNotFound);
    }

    void thumbnailIsSmallButKnowsThePinSize() {
        auto store = makeStore();
        const auto added = store->add(filledImage(800, 600), 2.0);
        const auto thumbnail = store->thumbnail(added.value().id);
        QVERIFY(thumbnail);
        // The point size comes from the pin's full image, 800 / 2 by 600 / 2, and not from the
        // reduced thumbnail.
        QCOMPARE(thumbnail->pointSize, QSizeF(400, 300));
        QVERIFY(std::max(thumbnail->image.width(), thumbnail->image.height()) <= 240);
        QVERIFY(!store->thumbnail(QUuid::createUuid()));
    }

    void removeDeletesOnlyThatPin() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 2);
        posts_ = 0;
        // An unknown id is accepted without an error and, as nothing changed, without a notice.
        QVERIFY(!store->remove(QUuid::createUuid()));
        QCOMPARE(posts_, 0);
        // Noted before the removal, because the entry that holds the name goes with the pin.
        const QString file = store->entry(ids[0])->fileName;
        QVERIFY(!store->remove(ids[0]));
        QCOMPARE(posts_, 1);
        QCOMPARE(store->entries().size(), 1);
        QVERIFY(!QFileInfo::exists(imagesDir() + u'/' + file));
        // A thumbnail must not outlive its pin in the store.
        QVERIFY(!store->thumbnail(ids[0]));
        QCOMPARE(makeStore()->entries().size(), 1);
    }
};

// QImage can be drawn, encoded and scaled without a GUI application, so these tests need no
// display.
QTEST_GUILESS_MAIN(PinLibraryStoreTest)
#include "tst_pin_library_store.moc"
