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
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<Batches>("expected");
        QTest::newRow("no blocks") << QList<QSize>{} << qint64(10'000) << Batches{};
        QTest::newRow("alike blocks within the budget: one call")
            << QList<QSize>{{100, 30}, {100, 30}, {100, 30}} << qint64(10'000)
            << Batches{{0, 1, 2}};
        QTest::newRow("the budget splits equal blocks")
            << QList<QSize>{{100, 30}, {100, 30}, {100, 30}, {100, 30}} << qint64(6'000)
            << Batches{{0, 1}, {2, 3}};
        // Filled up to the budget one by one, the last would hold one block while the first
        // keeps its thread busy six times as long.
        QTest::newRow("the batches share the blocks evenly")
            << QList<QSize>(7, QSize(100, 10)) << qint64(6'000) << Batches{{0, 1, 2, 3}, {4, 5, 6}};
        QTest::newRow("alike heights together")
            << QList<QSize>{{100, 60}, {200, 30}, {100, 60}, {200, 30}} << qint64(100'000)
            << Batches{{1, 3}, {0, 2}};
        // A masthead among lines of body text is lost in their stack.
        QTest::newRow("a tall line apart from low ones")
            << QList<QSize>{{300, 16}, {500, 40}, {300, 17}, {200, 20}} << qint64(100'000)
            << Batches{{0, 2, 3}, {1}};
        QTest::newRow("one block over the budget alone")
            << QList<QSize>{{1000, 30}, {100, 30}, {100, 30}} << qint64(10'000)
            << Batches{{0}, {1, 2}};
    }

    void batches() {
        QFETCH(QList<QSize>, sizes);
        QFETCH(qint64, budget);
        QFETCH(Batches, expected);
        QCOMPARE(batchRegions(sizes, budget), expected);
    }

    // However the sizes fall, every block is read exactly once, in a batch of alike heights
    // within the budget unless the block alone passes it.
    void everyBlockOnce() {
        QList<QSize> sizes;
        for (int i = 0; i < 57; ++i)
            sizes.append(QSize(40 + (i * 37) % 900, 16 + (i * 11) % 40));
        constexpr qint64 budget = 60'000;
        const Batches batches = batchRegions(sizes, budget);
        QList<int> seen;
        for (const QList<int>& batch : batches) {
            QVERIFY(!batch.isEmpty());
            qint64 area = 0;
            int lowest = INT32_MAX;
            int tallest = 0;
            for (int i : batch) {
                area += qint64(sizes[i].width()) * sizes[i].height();
                lowest = std::min(lowest, sizes[i].height());
                tallest = std::max(tallest, sizes[i].height());
            }
            QVERIFY(area <= budget || batch.size() == 1);
            QVERIFY(tallest <= kBatchHeightRatio * lowest);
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
