#include "ocr/PreparedRegion.h"

#include <QTest>

namespace {

// A grey page drawn from filled rectangles, so every edge lands on a known pixel.
class Page {
public:
    Page(QSize size, uchar shade)
        : grey_(size, QImage::Format_Grayscale8) {
        grey_.fill(shade);
    }

    void fill(QRect rect, uchar shade) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::fill_n(grey_.scanLine(y) + rect.left(), rect.width(), shade);
    }

    // A one-pixel frame, as around a field or a tab.
    void frame(QRect rect, uchar shade) {
        fill(QRect(rect.left(), rect.top(), rect.width(), 1), shade);
        fill(QRect(rect.left(), rect.bottom(), rect.width(), 1), shade);
        fill(QRect(rect.left(), rect.top(), 1, rect.height()), shade);
        fill(QRect(rect.right(), rect.top(), 1, rect.height()), shade);
    }

    // Letter-like strokes: two-pixel bars `height` high, six pixels apart, across `width`.
    void word(QPoint topLeft, int width, int height, uchar shade) {
        for (int x = topLeft.x(); x + 2 <= topLeft.x() + width; x += 6)
            fill(QRect(x, topLeft.y(), 2, height), shade);
    }

    [[nodiscard]] const QImage& grey() const { return grey_; }

private:
    QImage grey_;
};

bool within(const QRect& inner, const QRect& outer) {
    return outer.contains(inner);
}

} // namespace

class PreparedRegionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A small label in a frame as tall as an ordinary line (a tab, a field, a drop-down): the
    // text, not the frame, decides the enlargement, and the block shrinks to the text.
    void framedSmallTextIsEnlarged() {
        Page page({400, 60}, 225);
        page.fill(QRect(10, 10, 300, 32), 255);
        page.frame(QRect(10, 10, 300, 32), 190);
        page.word({30, 20}, 150, 12, 40);
        const QRect block(10, 10, 300, 32);
        const PreparedRegion prepared = prepareRegion(page.grey(), block, 4);
        QVERIFY(!prepared.image.isNull());
        QCOMPARE(prepared.scale, 2.0);
        QVERIFY2(within(prepared.source, QRect(26, 16, 160, 20)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(prepared.source.x())
                                .arg(prepared.source.y())
                                .arg(prepared.source.width())
                                .arg(prepared.source.height())));
        // The text itself comes back to where it was drawn.
        const QRectF ink = prepared.toSource(prepared.inkWithin(prepared.image.rect()));
        QVERIFY(std::abs(ink.top() - 20) <= 1 && std::abs(ink.left() - 30) <= 1);
    }

    // An avatar spanning a name and a grey preview held them in one block; once it is cleared
    // they are two lines, each prepared on its own, the smaller one enlarged.
    void clearedShapeLetsLinesApart() {
        Page page({400, 80}, 236);
        page.fill(QRect(10, 10, 48, 48), 90);
        page.word({72, 12}, 120, 17, 0);
        page.word({72, 42}, 200, 13, 125);
        const QList<PreparedRegion> prepared =
            prepareRegions(page.grey(), QRect(10, 10, 264, 48), 4);
        QCOMPARE(prepared.size(), 2);
        for (const PreparedRegion& region : prepared)
            QVERIFY2(region.source.left() >= 66, "the avatar is read");
        QVERIFY(prepared[0].source.bottom() < prepared[1].source.top());
        QCOMPARE(prepared[1].scale, 2.0);
    }

    // A word cut out of an enlarged block, out of a piece of its rows or out of a copy of it
    // made smaller, to be read apart: the cut holds the word and little else, and what is read
    // in it maps back to where the word was drawn.
    void wordAreaMapsBackToItsSource_data() {
        QTest::addColumn<bool>("fromRows");
        QTest::addColumn<double>("resized");
        QTest::newRow("from the block") << false << 1.0;
        QTest::newRow("from a piece of its rows") << true << 1.0;
        QTest::newRow("from the block made smaller") << false << 0.75;
        QTest::newRow("from a piece of its rows made smaller") << true << 0.75;
    }

    void wordAreaMapsBackToItsSource() {
        QFETCH(bool, fromRows);
        QFETCH(double, resized);
        Page page({400, 90}, 255);
        page.word({40, 20}, 90, 8, 30);
        const QRect drawn(150, 34, 38, 8);
        page.word(drawn.topLeft(), drawn.width(), drawn.height(), 30);
        PreparedRegion block = prepareRegion(page.grey(), QRect(30, 10, 200, 70), 4);
        QCOMPARE(block.scale, 2.0);
        if (fromRows)
            block = block.rows(int(block.rowOf(30)), block.image.height());
        if (resized != 1.0)
            block = block.resized(resized);
        const QRectF inBlock = block.fromSource(QRectF(drawn));
        const PreparedRegion word = block.area(inBlock.adjusted(-3, -3, 3, 3).toAlignedRect());
        QCOMPARE(word.image.size(), inBlock.adjusted(-3, -3, 3, 3).toAlignedRect().size() +
                                        QSize(2 * word.margin, 2 * word.margin));
        const QRectF ink = word.toSource(word.inkWithin(word.image.rect()));
        QVERIFY2(std::abs(ink.left() - drawn.left()) <= 1 &&
                     std::abs(ink.top() - drawn.top()) <= 1 &&
                     std::abs(ink.right() - drawn.right()) <= 1.5 &&
                     std::abs(ink.bottom() - drawn.bottom()) <= 1.5,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
    }

    // Blocks with nothing left to read once frames and shapes are cleared are no blocks: an
    // empty field on a grey bar, the side of a field cut off from its text, an icon.
    void nothingLeftIsNoBlock_data() {
        QTest::addColumn<QRect>("block");
        QTest::newRow("an empty field") << QRect(10, 10, 300, 32);
        QTest::newRow("the side of a field") << QRect(306, 10, 5, 32);
        QTest::newRow("an icon") << QRect(340, 14, 24, 24);
    }

    void nothingLeftIsNoBlock() {
        QFETCH(QRect, block);
        Page page({400, 60}, 225);
        page.fill(QRect(10, 10, 300, 32), 255);
        page.frame(QRect(10, 10, 300, 32), 190);
        page.fill(QRect(340, 14, 24, 24), 90);
        QVERIFY(prepareRegions(page.grey(), block, 4).isEmpty());
        QVERIFY(prepareRegion(page.grey(), block, 4).image.isNull());
    }
};

QTEST_MAIN(PreparedRegionTest)
#include "tst_prepared_region.moc"
