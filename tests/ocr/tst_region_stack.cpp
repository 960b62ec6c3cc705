#include "ocr/RegionStack.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <numeric>

using Batches = QList<QList<int>>;

namespace {

// A white page with blocks of thin dark strokes, two pixels wide and six apart, like text;
// the blocks' widths are chosen so that a stroke ends at each block's right edge.
QImage pageWithStrokes(const QList<QRect>& blocks) {
    QImage grey(400, 300, QImage::Format_Grayscale8);
    grey.fill(255);
    QPainter painter(&grey);
    for (const QRect& block : blocks)
        for (int x = block.left(); x < block.right(); x += 6)
            painter.fillRect(QRect(x, block.top(), 2, block.height()), Qt::black);
    return grey;
}

} // namespace

class RegionStackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void batches_data() {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("count");
        QTest::addColumn<Batches>("expected");
        QTest::newRow("no blocks") << QList<QSize>{} << 8 << Batches{};
        QTest::newRow("fewer blocks than batches: one each")
            << QList<QSize>{{100, 30}, {100, 30}, {100, 30}} << 8 << Batches{{0}, {1}, {2}};
        QTest::newRow("equal blocks share evenly")
            << QList<QSize>{{100, 30}, {100, 30}, {100, 30}, {100, 30}} << 2
            << Batches{{0, 1}, {2, 3}};
        QTest::newRow("alike heights together")
            << QList<QSize>{{100, 60}, {200, 30}, {100, 60}, {200, 30}} << 2
            << Batches{{1, 3}, {0, 2}};
        QTest::newRow("one wide block fills a batch of its own")
            << QList<QSize>{{1000, 30}, {100, 30}, {100, 30}} << 2 << Batches{{0}, {1, 2}};
        QTest::newRow("a single batch asked for")
            << QList<QSize>{{50, 20}, {50, 40}} << 1 << Batches{{0, 1}};
    }

    void batches() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, count);
        QFETCH(Batches, expected);
        QCOMPARE(batchRegions(sizes, count), expected);
    }

    // However the sizes fall, every block is read exactly once and no more batches are made
    // than there are engines to keep busy.
    void everyBlockOnce() {
        QList<QSize> sizes;
        for (int i = 0; i < 57; ++i)
            sizes.append(QSize(40 + (i * 37) % 900, 16 + (i * 11) % 40));
        const Batches batches = batchRegions(sizes, 8);
        QVERIFY(batches.size() <= 8);
        QList<int> seen;
        for (const QList<int>& batch : batches) {
            QVERIFY(!batch.isEmpty());
            seen += batch;
        }
        std::sort(seen.begin(), seen.end());
        QList<int> all(sizes.size());
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(seen, all);
    }

    // Boxes the engine finds in the stack come back to the block they were read in, in the
    // page's pixels, also for an enlarged block; the white rows between blocks belong to none.
    void boxesComeBackToTheirBlock() {
        const QRect small(30, 40, 122, 14);   // enlarged for the engine
        const QRect large(200, 150, 152, 40); // read as it is
        const QImage grey = pageWithStrokes({small, large});
        const RegionStack stack =
            stackRegions({prepareRegion(grey, small, 10), prepareRegion(grey, large, 10)});
        QCOMPARE(stack.regions.size(), 2);
        QVERIFY(stack.regions[0].scale > 1);
        QCOMPARE(stack.regions[1].scale, 1.0);

        const int firstBottom = stack.tops[0] + stack.regions[0].image.height();
        QVERIFY(stack.tops[1] - firstBottom >= stack.regions[1].image.height() / 2);
        QCOMPARE(stack.regionAt(QRectF(0, firstBottom + 1, 10, 2)), -1);

        for (int i = 0; i < 2; ++i) {
            const QRect bar = i == 0 ? small : large;
            // The whole block image, as a box the engine might report around the bar.
            const QRectF inStack(0, stack.tops[i], stack.regions[i].image.width(),
                                 stack.regions[i].image.height());
            QCOMPARE(stack.regionAt(inStack), i);
            const QRectF ink = stack.toSource(i, inStack, true);
            QVERIFY2(std::abs(ink.left() - bar.left()) <= 1 &&
                         std::abs(ink.top() - bar.top()) <= 1 &&
                         std::abs(ink.right() - (bar.right() + 1)) <= 1 &&
                         std::abs(ink.bottom() - (bar.bottom() + 1)) <= 1,
                     qPrintable(QStringLiteral("block %1: %2,%3 %4x%5")
                                    .arg(i)
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())));
        }
    }
};

QTEST_GUILESS_MAIN(RegionStackTest)
#include "tst_region_stack.moc"
