// The library's order of last use, and the pruning that goes by it.
#include "PinStoreFixture.h"

#include <QFileInfo>

// Adding and reading a pin both count as use, and the stepping clock gives each use its own time.
// After addPins, index 0 is therefore the pin used longest ago and the last index the newest.
class PinLibraryOrderTest : public PinStoreFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetStore(); }

    void pruneRemovesTheLeastRecentlyUsedClosedPins_data() {
        QTest::addColumn<int>("pins");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("open"); // indexes in the order the pins were added
        QTest::addColumn<QList<int>>("removed");
        QTest::newRow("twelve closed, limit ten") << 12 << 10 << QList<int>{} << QList<int>{0, 1};
        // Open pins do not count towards the limit: 13 − 3 open leaves 10 closed, two over the
        // limit of 8, and the oldest closed ones are 3 and 4.
        QTest::newRow("old open pins stay") << 13 << 8 << QList<int>{0, 1, 2} << QList<int>{3, 4};
        QTest::newRow("limit zero") << 4 << 0 << QList<int>{2} << QList<int>{0, 1, 3};
        // A limit below zero acts as zero, so all closed pins go.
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
        // Taken before pruning, so the comparison also proves that the survivors keep their order
        // and their fields.
        QList<PinLibraryEntry> expected = store->entries();
        QSet<QString> goneFiles;
        for (int index : removed) {
            goneFiles.insert(store->entry(ids[index])->fileName);
            expected.removeIf([&](const PinLibraryEntry& e) { return e.id == ids[index]; });
        }
        // With nothing to remove, prune must leave the manifest's bytes alone as well as its list.
        const QByteArray manifestBefore = readAll(manifest());
        posts_ = 0;

        QVERIFY(!store->prune(limit, openIds));

        QCOMPARE(store->entries(), expected);
        // One notice covers the whole prune, however many pins went.
        QCOMPARE(posts_, removed.isEmpty() ? 0 : 1);
        if (removed.isEmpty())
            QCOMPARE(readAll(manifest()), manifestBefore);
        QCOMPARE(manifestArray(manifest()).size(), expected.size());
        for (const QString& file : goneFiles)
            QVERIFY(!QFileInfo::exists(imagesDir() + u'/' + file));
        // The count also catches files left over that belong to no remaining pin.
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
        // A second store reads the order from disk, so the move was saved and not only made in
        // memory.
        QCOMPARE(makeStore()->entries().first().id, ids[0]);
        QCOMPARE(posts_, 0);

        // When the order cannot be saved the image is still given and the order stays.
        breakManifestWrites();
        // A read that cannot record its use must still succeed.
        QVERIFY(store->image(ids[1]).hasValue());
        QCOMPARE(store->entries().first().id, ids[0]);
    }

    void equalUseTimesKeepTheirOrder() {
        QList<PinLibraryEntry> entries(4);
        const QDateTime same = QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC);
        // Entry 2 gets 6000 ms and the others 5000. The sort has to be stable, so the result is 2,
        // 0, 1, 3.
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

QTEST_GUILESS_MAIN(PinLibraryOrderTest)
#include "tst_pin_library_order.moc"
