#include "ocr/PreparedRegion.h"
#include "ocr/UnsureRows.h"

#include <QTest>

namespace {

// Four rows of letter-like bars, 12 pixels high with 10 pixels between them, on white.
constexpr int kRows = 4;
constexpr int kFirstRowTop = 20;
constexpr int kRowPitch = 22;
constexpr int kRowHeight = 12;

QRectF rowBox(int row) {
    return QRectF(30, kFirstRowTop + row * kRowPitch, 150, kRowHeight);
}

QImage rowsPage() {
    QImage grey(300, kFirstRowTop * 2 + kRows * kRowPitch, QImage::Format_Grayscale8);
    grey.fill(255);
    for (int row = 0; row < kRows; ++row) {
        const QRect box = rowBox(row).toRect();
        for (int x = box.left(); x + 2 <= box.right(); x += 6)
            for (int y = box.top(); y <= box.bottom(); ++y)
                std::fill_n(grey.scanLine(y) + x, 2, uchar(30));
    }
    return grey;
}

// The page as the engine gets it: twice as large, with a white margin, so a piece must map back
// through the scale and the margin.
PreparedRegion enlarged(const QImage& grey) {
    PreparedRegion block;
    block.source = grey.rect();
    block.scale = 2;
    block.margin = 10;
    block.image = QImage(grey.width() * 2 + 20, grey.height() * 2 + 20, QImage::Format_Grayscale8);
    block.image.fill(255);
    const QImage scaled = grey.scaled(grey.size() * 2);
    for (int y = 0; y < scaled.height(); ++y)
        std::copy_n(scaled.constScanLine(y), scaled.width(), block.image.scanLine(y + 10) + 10);
    return block;
}

} // namespace

class UnsureRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which rows each piece holds, given which rows were read unsurely: consecutive unsure
    // rows make one piece, and no piece holds a row read surely.
    void piecesHoldTheUnsureRows_data() {
        QTest::addColumn<QList<bool>>("unsure");
        QTest::addColumn<QList<QList<int>>>("expected");
        QTest::newRow("one in the middle")
            << QList<bool>{false, true, false, false} << QList<QList<int>>{{1}};
        QTest::newRow("two together")
            << QList<bool>{false, true, true, false} << QList<QList<int>>{{1, 2}};
        QTest::newRow("first and last")
            << QList<bool>{true, false, false, true} << QList<QList<int>>{{0}, {3}};
        QTest::newRow("all") << QList<bool>{true, true, true, true}
                             << QList<QList<int>>{{0, 1, 2, 3}};
        QTest::newRow("none") << QList<bool>{false, false, false, false} << QList<QList<int>>{};
    }

    void piecesHoldTheUnsureRows() {
        QFETCH(QList<bool>, unsure);
        QFETCH(QList<QList<int>>, expected);
        const PreparedRegion block = enlarged(rowsPage());
        QList<QRectF> boxes;
        for (int row = 0; row < kRows; ++row)
            boxes.append(rowBox(row));
        const QList<PreparedRegion> pieces = unsureRows(block, boxes, unsure);
        QCOMPARE(pieces.size(), expected.size());
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            QList<int> held;
            for (int row = 0; row < kRows; ++row) {
                if (holds(pieces[p], rowBox(row)))
                    held.append(row);
            }
            QCOMPARE(held, expected[p]);
            // The piece's ink is the ink of its rows, back where it was drawn.
            const QRectF ink = pieces[p].toSource(pieces[p].inkWithin(pieces[p].image.rect()));
            const QRectF drawn = rowBox(expected[p].first()).united(rowBox(expected[p].last()));
            QVERIFY2(std::abs(ink.top() - drawn.top()) <= 1 &&
                         std::abs(ink.bottom() - drawn.bottom()) <= 1 &&
                         std::abs(ink.left() - drawn.left()) <= 1,
                     qPrintable(QStringLiteral("%1..%2 drawn %3..%4")
                                    .arg(ink.top())
                                    .arg(ink.bottom())
                                    .arg(drawn.top())
                                    .arg(drawn.bottom())));
        }
    }

    // Words of one row whose heights differ (a capital, a lower word, a bracket) are one row:
    // one unsure word takes the whole row along, and the row only.
    void wordsOfOneRowGoTogether() {
        const PreparedRegion block = enlarged(rowsPage());
        const QRectF top = rowBox(1);
        const QList<QRectF> boxes{rowBox(0),
                                  QRectF(30, top.top() + 4, 40, 8),
                                  QRectF(80, top.top(), 40, 12),
                                  QRectF(130, top.top() - 1, 8, 14),
                                  rowBox(2),
                                  rowBox(3)};
        const QList<PreparedRegion> pieces =
            unsureRows(block, boxes, {false, false, true, false, false, false});
        QCOMPARE(pieces.size(), 1);
        for (qsizetype i = 0; i < boxes.size(); ++i)
            QCOMPARE(holds(pieces.first(), boxes[i]), i >= 1 && i <= 3);
    }
};

QTEST_APPLESS_MAIN(UnsureRowsTest)
#include "tst_unsure_rows.moc"
