#include "annotation/RegionMaskCache.h"

#include <QTest>

namespace {

Annotation brushMosaic(int row) {
    Annotation brush(Annotation::Kind::mosaic, {0, 0}, {0, 0});
    brush.setRegionShape(Annotation::RegionShape::brush);
    brush.setPoints({{10, 10.0 + row}, {500, 10.0 + row}});
    return brush;
}

} // namespace

class RegionMaskCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every redraw asks for every mosaic's mask: a picture with more brush mosaics than a
    // fixed count of masks would fill them all again on every edit, zoom or pan.
    void keepsTheMasksOfManyMosaicsAtOnce() {
        RegionMaskCache cache;
        const YUpRect box{0, 0, 1024, 768};
        QList<Annotation> mosaics;
        QList<qint64> keys;
        for (int i = 0; i < 12; ++i) {
            mosaics.append(brushMosaic(i * 20));
            keys.append(cache.maskFor(mosaics.last(), 10, box).cacheKey());
        }
        for (int i = 0; i < mosaics.size(); ++i)
            QCOMPARE(cache.maskFor(mosaics[i], 10, box).cacheKey(), keys[i]);
    }

    // Large masks are bounded by their memory: the oldest goes, the newest always stays.
    void largeMasksAreBoundedByMemory() {
        RegionMaskCache cache;
        const YUpRect box{0, 0, 4096, 4096}; // 16 MiB a mask
        const qsizetype fit = RegionMaskCache::byteLimit / (4096 * 4096);
        QList<Annotation> mosaics;
        QList<qint64> keys;
        for (qsizetype i = 0; i <= fit; ++i) {
            mosaics.append(brushMosaic(int(i) * 20));
            keys.append(cache.maskFor(mosaics.last(), 10, box).cacheKey());
        }
        QCOMPARE(cache.maskFor(mosaics.last(), 10, box).cacheKey(), keys.last());
        QVERIFY(cache.maskFor(mosaics.first(), 10, box).cacheKey() != keys.first());

        const YUpRect huge{0, 0, 10000, 10000}; // beyond the whole budget on its own
        const QImage mask = cache.maskFor(mosaics.first(), 10, huge);
        QCOMPARE(mask.size(), QSize(10000, 10000));
        QCOMPARE(cache.maskFor(mosaics.first(), 10, huge).cacheKey(), mask.cacheKey());
    }
};

QTEST_GUILESS_MAIN(RegionMaskCacheTest)
#include "tst_region_mask_cache.moc"
