/*
 * Takes a capture history store through its ordinary life (add, trim, remove, clear, thumbnails,
 * manifest) and compares the list it holds in memory with the files on disk. Every test starts
 * from a reset fixture and works in the shared folder_, so a second makeStore() on that folder
 * stands for a restart of the program. add() comes in two forms. Given an image alone, it has the
 * capture listed when the call returns; given encoded bytes, it leaves the write to a pool thread
 * and reports through a callback, so those tests have to run the event loop before they judge the
 * result.
 */
#include "CaptureHistoryFixture.h"
#include "platform/ProcessMemory.h"
#include "support/ResidentMemory.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

class CaptureHistoryTest : public CaptureHistoryFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and before each data row, so the rows of one
    // table don't build on each other.
    void init() { resetFixture(); }

    void defaultFolderIsPrivateDataFolder() {
        // The expected path is put together from the environment at run time, so XDG_DATA_HOME has
        // to be set; unset, the path would begin at /vistrel.
        QCOMPARE(CaptureHistoryStore::defaultDirectory(),
                 qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vistrel/CaptureHistory"));
    }

    void eleventhAddDropsTheOldest() {
        auto store = makeStore();
        // The widths 10 to 19 serve as labels. The list is newest first, so back() is the capture
        // of width 10.
        for (int i = 0; i < 10; ++i)
            store->add(filledImage(10 + i, 10));
        // Copied, not referenced: the next add takes this item out of the list, and its path is
        // still needed afterwards.
        const CaptureHistoryStore::Item oldest = store->items().back();
        QCOMPARE(oldest.pixelSize, QSizeF(10, 10));
        QVERIFY(QFileInfo::exists(oldest.url.toLocalFile()));

        store->add(filledImage(99, 20));
        // Width 10 makes room for width 99, so the count stays at ten, the front is 99 and the
        // back is now 11.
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
        // A copy of the full list, taken before the trim, to compare with what is left.
        const QList<CaptureHistoryStore::Item> before = store->items();
        // Changing the setting is only half of it; trimToLimit() applies it without waiting for
        // another add. The newest three stay, widths 19, 18 and 17.
        defaults_->setValue(QStringLiteral("captureHistoryLimit"), 3);
        store->trimToLimit();
        QCOMPARE(store->items(), before.mid(0, 3));
        QCOMPARE(pngsIn(folder_).size(), 3);
        QCOMPARE(makeStore()->items(), before.mid(0, 3));
    }

    void removesOneCapture() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        store->add(filledImage(20, 20));
        // Again a copy, since the path is checked after remove() has dropped the item.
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

    void addsEncodedBytesOnceTheyAreWritten() {
        auto store = makeStore();
        QByteArray png;
        // QImage::save() opens the closed buffer itself, and the encoded bytes end up in png.
        QBuffer buffer(&png);
        const QImage image = filledImage(64, 32, Qt::red);
        QVERIFY(image.save(&buffer, "PNG"));
        // An optional tells "not reported yet" apart from "reported false". The callback writes to
        // this local by reference, so the test waits for it before returning.
        std::optional<bool> kept;
        store->add(png, image, [&](bool result) { kept = result; });
        QVERIFY(store->items().isEmpty()); // the file is still being written
        QTRY_VERIFY(kept.has_value());
        QVERIFY(*kept);
        QCOMPARE(store->items().size(), 1);
        const CaptureHistoryStore::Item item = store->items().front();
        QCOMPARE(item.pixelSize, QSizeF(64, 32));
        // The file holds exactly the bytes passed in, so the store must not encode the image a
        // second time.
        QCOMPARE(readAll(item.url.toLocalFile()), png);
        QCOMPARE(modeOf(item.url.toLocalFile()), mode_t(0600));
        QCOMPARE(makeStore()->items().size(), 1);
        // Its menu thumbnail was made with the file.
        QVERIFY(QFile::remove(item.url.toLocalFile()));
        const auto thumbnail = store->thumbnail(item, CaptureHistoryStore::menuThumbnailSide);
        QVERIFY(thumbnail.has_value());
        // 64 by 32 shrinks to 16 by 8 in the middle of the square, rows 4 to 11, so (8, 8) lies
        // inside the picture.
        QCOMPARE(thumbnail->pixelColor(8, 8), QColor(Qt::red));
    }

    // A capture masked after it was copied leaves the history with its files and its record,
    // also when it is still being written: it never joins, and nothing of it stays on disk.
    void removedCaptureLeavesNothing_data() {
        QTest::addColumn<bool>("whileWriting");
        QTest::newRow("still being written") << true;
        QTest::newRow("already kept") << false;
    }

    void removedCaptureLeavesNothing() {
        QFETCH(bool, whileWriting);
        auto store = makeStore();
        // A bystander that must survive. Its PNG and its thumbnail are the single files counted at
        // the end.
        store->add(filledImage(8, 8, Qt::blue));
        QByteArray png;
        QBuffer buffer(&png);
        const QImage image = filledImage(64, 32, Qt::red);
        QVERIFY(image.save(&buffer, "PNG"));
        std::optional<bool> kept;
        // The id is returned before the write is done, which is what lets a caller remove a
        // capture that isn't listed yet.
        const QUuid id = store->add(png, image, [&](bool result) { kept = result; });
        QVERIFY(!id.isNull());
        if (!whileWriting) {
            QTRY_VERIFY(kept.has_value());
            QCOMPARE(store->items().front().id, id);
        }
        // In the first row no event loop has run since add(), so the callback can't have been
        // delivered and the capture still counts as being written.
        store->remove(id);
        QTRY_VERIFY(kept.has_value());
        // Removed during the write, the capture reports false. In the other row true was reported
        // before the removal, and that answer stands.
        QCOMPARE(*kept, !whileWriting);
        QCOMPARE(store->items().size(), 1);
        QVERIFY(store->items().front().id != id);
        QCOMPARE(pngsIn(folder_).size(), 1);
        QCOMPARE(QDir(folder_).entryList({QStringLiteral("*.thumbnail")}, QDir::Files).size(), 1);
        // The manifest says the same.
        QCOMPARE(makeStore()->items(), store->items());
    }

    // A copy's last step is the history's write: the capture's pixels, freed on its worker
    // after the copy's own release, must not stay in the heap until some later job.
    void theCapturesMemoryGoesBackOnceWritten() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps no glibc heap");
#else
        // glibc often gives a block this big a mapping of its own, which returns to the system as
        // soon as it is freed. The pixels have to lie in the heap for the test to show anything.
        keepLargeBuffersInHeap();
        auto store = makeStore();
        // Free memory left by earlier tests goes back first; otherwise its later release would
        // lower the reading and hide pixels that stayed.
        releaseFreeMemory();
        const double before = residentMb();
        const QSize size(3000, 2000);
        // Four bytes a pixel: 3000 * 2000 * 4 bytes is about 22.9 MB, so the limit of 0.3 below
        // allows about 6.9 MB to remain.
        const double imageMb = double(size.width()) * size.height() * 4 / (1024 * 1024);
        std::optional<bool> kept;
        {
            // QImage shares its pixels between copies. The move and the inner scope make sure the
            // test itself holds no reference that would keep them alive.
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            store->add(QByteArray("\x89PNG stand-in"), std::move(image),
                       [&](bool result) { kept = result; });
        }
        QTRY_VERIFY(kept.has_value());
        QVERIFY(*kept);
        // Retried instead of checked once, because the worker may give the memory back a little
        // after the callback has run.
        QTRY_VERIFY2(
            residentMb() - before < 0.3 * imageMb,
            qPrintable(QStringLiteral("%1 of %2 MB kept").arg(residentMb() - before).arg(imageMb)));
#endif
    }

    // After a restart the menu's thumbnails come from the small files beside the captures,
    // which go with them.
    void thumbnailsAreKeptBesideTheirCaptures() {
        // This store is gone at the end of the statement, so the next one starts with nothing in
        // memory and has to use the files.
        makeStore()->add(filledImage(1000, 500, Qt::red));
        auto store = makeStore();
        const CaptureHistoryStore::Item item = store->items().front();
        const QString thumbnailFile =
            item.url.toLocalFile().replace(QStringLiteral(".png"), QStringLiteral(".thumbnail"));
        QCOMPARE(modeOf(thumbnailFile), mode_t(0600));
        // With the capture overwritten by plain text, a red thumbnail can only come from the small
        // file beside it.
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
        // Called before the event loop runs, so the add is still open. Its callback must come all
        // the same, with false, or a caller would wait for ever.
        store->clear();
        QTRY_VERIFY(kept.has_value());
        QVERIFY(!*kept);
        QVERIFY(store->items().isEmpty());
        QVERIFY(pngsIn(folder_).isEmpty());
    }

    // The program quits, or the store goes, while a capture is written: nothing is told of the
    // write any more, and the capture it leaves, which no record lists, goes at a later start.
    void closingWhileAWriteRunsLeavesItToTheNextStart() {
        // The pool's one thread is held, so the store is gone before the write even starts.
        QThreadPool* pool = QThreadPool::globalInstance();
        // The pool is shared by the whole process, so its thread count is put back once the write
        // is done.
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore gate;
        // The semaphore starts at zero, so this job blocks the only thread and the store's write
        // queues behind it until release().
        pool->start([&gate] { gate.acquire(); });
        QByteArray png;
        QBuffer buffer(&png);
        const QImage image = filledImage(64, 32);
        QVERIFY(image.save(&buffer, "PNG"));
        bool told = false;
        // The temporary store is destroyed at the end of this statement, while its write is still
        // waiting in the pool.
        makeStore()->add(png, image, [&](bool) { told = true; });
        gate.release();
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        // Posted replies are delivered here; the next event of this loop comes after them.
        QEventLoop loop;
        // Without this turn of the loop, told could be false merely because a queued reply had not
        // been delivered yet.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!told);
        QCOMPARE(pngsIn(folder_).size(), 1);
        // The store's clock is set an hour ahead, which makes the leftover file look old enough to
        // go without touching its file time.
        const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(3600);
        QVERIFY(makeStore([later] { return later; })->items().isEmpty());
        QVERIFY(pngsIn(folder_).isEmpty());
    }

    void clearRemovesEveryCaptureAndTheManifest() {
        auto store = makeStore();
        for (int i = 0; i < 3; ++i)
            store->add(filledImage(10, 10));
        // What an unreadable manifest or an interrupted add leaves behind.
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(QUuid::createUuid()), "orphan"));
        // clear() must take only the history's own files, so a file of another kind stays in the
        // folder.
        QVERIFY(writeAll(folder_ + QStringLiteral("/notes.txt"), "not a capture"));
        store->clear();
        QVERIFY(store->items().isEmpty());
        QVERIFY(pngsIn(folder_).isEmpty());
        QVERIFY(!QFileInfo::exists(store->manifestPath()));
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/notes.txt")));
    }

    void writesTheManifestForm() {
        // createdAt is stored as seconds from the start of 2001 in UTC, so one minute in must read
        // 60.
        const QDateTime oneMinuteIn(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC);
        auto store = makeStore([&] { return oneMinuteIn; });
        store->add(filledImage(640, 480));
        const QJsonArray array = QJsonDocument::fromJson(readAll(store->manifestPath())).array();
        QCOMPARE(array.size(), 1);
        const QJsonObject entry = array.first().toObject();
        const CaptureHistoryStore::Item item = store->items().front();
        QCOMPARE(entry.value(QStringLiteral("createdAt")).toDouble(), 60.0);
        // QUuid writes lower-case letters, while the manifest has the id in upper case and without
        // braces.
        QCOMPARE(entry.value(QStringLiteral("id")).toString(),
                 item.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(entry.value(QStringLiteral("fileName")).toString(), historyFileName(item.id));
        QCOMPARE(entry.value(QStringLiteral("width")).toInt(), 640);
        QCOMPARE(entry.value(QStringLiteral("height")).toInt(), 480);
        QCOMPARE(item.createdAt, oneMinuteIn);
        QCOMPARE(QImage(item.url.toLocalFile()).size(), QSize(640, 480));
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
        // 1000 by 500 becomes 16 by 8 with four clear rows above and below, so row 1 is
        // transparent.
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
        // 50 by 200 becomes 4 by 16 and starts at column 6, so column 1 is clear and column 8 is
        // blue.
        QCOMPARE(qAlpha(thumbnail->pixel(1, 8)), 0);
    }

    void thumbnailGeometry_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("rect");
        // The longer side fills the 16: 500 * 16 / 1000 gives a height of 8, and (16 - 8) / 2 puts
        // the top at 4.
        QTest::newRow("wide") << QSize(1000, 500) << QRectF(0, 4, 16, 8);
        QTest::newRow("tall") << QSize(100, 400) << QRectF(6, 0, 4, 16);
        // Small captures are enlarged by the same rule: 4 by 2 times four is again 16 by 8.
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
