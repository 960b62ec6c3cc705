#include "annotation/MosaicCache.h"

#include <QTest>

namespace {

QImage filled(QColor colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class MosaicCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void evictsLeastRecentlyUsed() {
        MosaicCache cache;
        const QImage source = filled(Qt::gray);
        const QStringList keys = {"pixelate-10", "pixelate-11", "pixelate-12", "pixelate-13",
                                  "pixelate-14"};
        for (const QString& key : keys) {
            cache.insert(key, source, filled(Qt::red));
        }
        QCOMPARE(cache.keysByAge(), keys.mid(1));
        QVERIFY(!cache.find(keys[0], source).has_value());

        // A hit moves its key to the end, so the next insertion evicts another one.
        QVERIFY(cache.find(keys[1], source).has_value());
        cache.insert(keys[0], source, filled(Qt::red));
        QCOMPARE(cache.keysByAge(), (QStringList{keys[3], keys[4], keys[1], keys[0]}));
    }

    void returnsStoredImage() {
        MosaicCache cache;
        const QImage source = filled(Qt::gray);
        cache.insert("blur-8", source, filled(Qt::blue));
        const QImage sharedCopy = source; // a shallow copy is the same source image
        const std::optional<QImage> hit = cache.find("blur-8", sharedCopy);
        QVERIFY(hit.has_value());
        QCOMPARE(hit->pixel(0, 0), QColor(Qt::blue).rgb());
        QVERIFY(!cache.find("blur-9", source).has_value());
    }

    // A copy filtered from one image is never returned for another, even one with the same
    // pixels: the display image changes identity after a crop, a turn or an undo.
    void otherSourceMisses() {
        MosaicCache cache;
        const QImage first = filled(Qt::gray);
        cache.insert("pixelate-14", first, filled(Qt::red));
        const QImage second = filled(Qt::gray);
        QVERIFY(!cache.find("pixelate-14", second).has_value());

        QImage modified = first;
        modified.setPixel(0, 0, qRgb(1, 2, 3));
        QVERIFY(!cache.find("pixelate-14", modified).has_value());

        cache.insert("blur-3", second, filled(Qt::green));
        QCOMPARE(cache.keysByAge(), QStringList{"blur-3"});
        QVERIFY(!cache.find("pixelate-14", first).has_value());
    }
};

QTEST_GUILESS_MAIN(MosaicCacheTest)
#include "tst_mosaic_cache.moc"
