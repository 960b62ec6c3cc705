// The library as crashes, hand edits and full disks leave it: images no manifest lists,
// manifests that cannot be read, records that cannot be kept aside, writes that do not fit.
#include "PinStoreFixture.h"
#include "pins/PinImageFiles.h"
#include "support/FullDisk.h"

#include <QFileInfo>

namespace {

QJsonObject record(const QUuid& id, const QString& fileName) {
    return {{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("fileName"), fileName},
            {QStringLiteral("createdAt"), 1000.0},
            {QStringLiteral("lastAccessedAt"), 2000.0},
            {QStringLiteral("pixelWidth"), 4},
            {QStringLiteral("pixelHeight"), 3},
            {QStringLiteral("scale"), 2.0}};
}

QSet<QUuid> idsOf(const QList<PinLibraryEntry>& entries) {
    QSet<QUuid> ids;
    for (const PinLibraryEntry& entry : entries)
        ids.insert(entry.id);
    return ids;
}

// Sets the file's modification time.
bool setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class PinLibraryRecoveryTest : public PinStoreFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetStore(); }

    // Images with no manifest at all (a first add cut short, a manifest deleted by hand) are
    // listed again too.
    void imagesWithoutAManifestAreListedAgain() {
        const QUuid id = QUuid::createUuid();
        seedImages({pinFileName(id), "notes.png"});
        auto store = makeStore();
        QCOMPARE(idsOf(store->entries()), QSet<QUuid>{id});
        QCOMPARE(manifestArray(manifest()).size(), 1);
        QCOMPARE(told_.size(), 1);
    }

    // Unreadable manifests are kept under dated names, only the newest few.
    void onlyAFewCopiesOfUnreadableManifestsStay() {
        for (int i = 0; i < 5; ++i) {
            seedImages({});
            QVERIFY(writeAll(manifest(), "not json " + QByteArray::number(i)));
            (void)makeStore();
        }
        const QStringList copies =
            QDir(root_).entryList({"manifest.json.unreadable-*"}, QDir::Files, QDir::Name);
        QCOMPARE(copies.size(), 3);
        QCOMPARE(readAll(root_ + u'/' + copies.last()), QByteArray("not json 4"));
        QCOMPARE(readAll(root_ + u'/' + copies.first()), QByteArray("not json 2"));
    }

    // A write cut short leaves an image no record lists: it goes at the next start once nothing
    // has touched it for a while; anything else in the folder stays.
    void unlistedImagesOfOursGo_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("removed");
        // Without one the pins are listed again from their images first.
        QTest::addColumn<bool>("withManifest");
        QTest::newRow("ours, stale") << "ours" << true << true << true;
        QTest::newRow("replaced image, stale") << "replaced" << true << true << true;
        QTest::newRow("ours, fresh") << "ours" << false << false << true;
        QTest::newRow("listed, stale") << "listed" << true << false << true;
        QTest::newRow("named by a set-aside record") << "set aside" << true << false << true;
        QTest::newRow("not a name of ours") << "foreign" << true << false << true;
        QTest::newRow("older image of a pin listed again") << "older" << true << true << false;
        QTest::newRow("no image under a pin's name, listed again")
            << "not an image" << true << true << false;
        QTest::newRow("listed again, fresh") << "not an image" << false << false << false;
    }

    void unlistedImagesOfOursGo() {
        QFETCH(QString, kind);
        QFETCH(bool, stale);
        QFETCH(bool, removed);
        QFETCH(bool, withManifest);
        const QUuid listed = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        QString name = pinFileName(other);
        if (kind == "replaced" || kind == "older")
            name = replacedPinFileName(other, QUuid::createUuid());
        else if (kind == "listed")
            name = pinFileName(listed);
        else if (kind == "foreign")
            name = QStringLiteral("holiday.png");
        seedImages({pinFileName(listed), name});
        // The pin's newer image, which listing it again takes.
        if (kind == "older")
            seedImages({pinFileName(other)});
        if (kind == "not an image")
            QVERIFY(writeAll(imagesDir() + u'/' + name, "not an image"));
        QJsonArray records{record(listed, pinFileName(listed))};
        if (kind == "set aside") {
            QJsonObject broken = record(other, name);
            broken.remove(QStringLiteral("scale"));
            records.append(broken);
        }
        if (withManifest)
            QVERIFY(writeAll(manifest(), QJsonDocument(records).toJson()));
        // The store's clock says when "a while" has passed.
        const QDateTime written = stale ? clock_->now.addSecs(-3600) : clock_->now;
        QVERIFY(setModified(imagesDir() + u'/' + name, written));

        auto store = makeStore();
        QCOMPARE(QFileInfo::exists(imagesDir() + u'/' + name), !removed);
        QVERIFY(QFileInfo::exists(imagesDir() + u'/' + pinFileName(listed)));
        QVERIFY(store->entry(listed));
    }

    // Records that cannot be kept beside the manifest keep it as it is: the library stops
    // changing and says so, and nothing it lists is lost.
    void recordsThatCannotBeSetAsideFreezeTheLibrary() {
        const QUuid id = QUuid::createUuid();
        seedImages({pinFileName(id), "broken.png"});
        QJsonObject broken = record(QUuid::createUuid(), "broken.png");
        broken.remove(QStringLiteral("scale"));
        const QByteArray text =
            QJsonDocument(QJsonArray{record(id, pinFileName(id)), broken}).toJson();
        QVERIFY(writeAll(manifest(), text));
        QVERIFY(QDir().mkpath(root_ + "/manifest.set-aside.json"));

        auto store = makeStore();
        QVERIFY(store->frozenReason());
        QCOMPARE(told_, QStringList{*store->frozenReason()});
        const auto added = store->add(filledImage(3, 3), 1.0);
        QVERIFY(!added.hasValue());
        QCOMPARE(added.error().localizedDescription(), *store->frozenReason());
        QVERIFY(store->remove(id).has_value());
        QCOMPARE(readAll(manifest()), text);
        QVERIFY(QFileInfo::exists(imagesDir() + "/broken.png"));
        QVERIFY(QFileInfo::exists(imagesDir() + u'/' + pinFileName(id)));
    }

    // A disk with no room: the manifest keeps what it listed, and the failure says why.
    void aFullDiskKeepsTheManifest() {
        auto store = makeStore();
        const QList<QUuid> ids = addPins(*store, 2);
        QCOMPARE(ids.size(), 2);
        const QByteArray before = readAll(manifest());
        PinFailure failure;
        {
            FullDisk full;
            QVERIFY(full.isValid());
            failure = store->remove(ids.first());
        }
        QVERIFY(failure);
        QVERIFY2(failure->localizedDescription().contains(QStringLiteral("文件太大")),
                 qPrintable(failure->localizedDescription()));
        QCOMPARE(readAll(manifest()), before);
        QCOMPARE(store->entries().size(), 2);
        QCOMPARE(makeStore()->entries().size(), 2);
    }
};

QTEST_GUILESS_MAIN(PinLibraryRecoveryTest)
#include "tst_pin_library_recovery.moc"
