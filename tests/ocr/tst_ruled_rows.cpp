/*
 * Draws pages with and without a ruled table to check that findRuledRows returns one band per
 * table row or none, then checks that joinRuledRows turns boxes side by side in a band into one
 * line. The two halves share no data: the joining test writes its bands by hand, so it doesn't
 * depend on detection. Images and bands count y downwards, boxes count it upwards from the image's
 * bottom edge, which is why joining takes the image height.
 */
#include "ocr/RuledRows.h"

#include <QPainter>
#include <QTest>

using OCRService::Box;

namespace {

// A white page with a grid of light, smoothed one-pixel rules: `rows` rows of `rowHeight`
// pixels from (100, 50), three cells wide, as tables are drawn on screens.
QImage ruledTable(int rows, int rowHeight = 40) {
    QImage image(800, 600, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(210, 210, 215));
    const int widths[] = {120, 200, 160};
    for (int row = 0; row < rows; ++row) {
        int x = 100;
        for (int width : widths) {
            // Neighbouring cells share a rule: verticals fall at x 100, 220, 420 and 580,
            // horizontals every `rowHeight` from 50. Three rows of 170 end at 560, still inside
            // the image.
            painter.drawRect(QRect(x, 50 + row * rowHeight, width, rowHeight));
            x += width;
        }
    }
    return image;
}

Box box(const QString& text, double minX, double minY, double maxX, double maxY,
        float confidence = 0.9F) {
    return {text, {minX, minY, maxX, maxY}, confidence};
}

} // namespace

class RuledRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<int>("bands");
        QTest::newRow("four ruled rows") << ruledTable(4) << 4;
        QTest::newRow("rows taller than a few lines are no table rows") << ruledTable(3, 170) << 0;
        QTest::newRow("two rows are no table") << ruledTable(2) << 0;
        // Evenly spaced like rows, but 48 pixels of background part each bubble from the next (40
        // to 88, then 136) and the sides alternate.
        QImage bubbles(800, 600, QImage::Format_Grayscale8);
        bubbles.fill(235);
        {
            QPainter painter(&bubbles);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            for (int i = 0; i < 4; ++i)
                painter.drawRoundedRect(QRect(i % 2 ? 400 : 50, 40 + i * 96, 300, 48), 14, 14);
        }
        QTest::newRow("chat bubbles apart") << bubbles << 0;
    }

    void rows() {
        QFETCH(QImage, page);
        QFETCH(int, bands);
        const QList<QRect> found = findRuledRows(page);
        QCOMPARE(found.size(), bands);
        // Runs only for the four-row table, so its origin and row height can stand here as plain
        // numbers.
        for (qsizetype i = 0; i < found.size(); ++i) {
            // Each band spans the table's width and lies between its rules, top to bottom.
            QVERIFY(std::abs(found[i].left() - 100) <= 2);
            QVERIFY(std::abs(found[i].right() - 580) <= 2);
            QVERIFY(std::abs(found[i].top() - (50 + 40 * int(i))) <= 2);
            QVERIFY(std::abs(found[i].height() - 40) <= 2);
        }
    }

    void joining() {
        // Rows of an image 300 pixels high: y-down 50..90 is y-up 210..250.
        const QList<QRect> rows{QRect(100, 50, 480, 40), QRect(100, 90, 480, 40)};
        // Price comes first in the list although it is rightmost, so the joined order must come
        // from x.
        const QList<Box> boxes{
            box(u"Price"_qs, 330, 222, 380, 238, 0.8F), box(u"Keyboard"_qs, 230, 222, 310, 238),
            box(u"1007"_qs, 110, 222, 150, 238), box(u"elsewhere"_qs, 600, 222, 680, 238),
            // Two lines in one row stay apart.
            box(u"upper"_qs, 110, 192, 150, 208), box(u"lower"_qs, 110, 172, 150, 188)};
        const QList<Box> joined = joinRuledRows(boxes, rows, 300);
        QCOMPARE(joined.size(), 4);
        const Box& row = joined.first();
        QVERIFY(row.text.startsWith(u"1007 "));
        QVERIFY(row.text.endsWith(u" Price"));
        QCOMPARE(row.text.simplified(), u"1007 Keyboard Price"_qs);
        // The gaps keep their width in spaces, as on one line of the page.
        QVERIFY(row.text.contains(u"1007"_qs + QString(8, u' ') + u"Keyboard"_qs));
        // The union of the three boxes; the confidence is the lowest of theirs. The extra
        // parentheses keep the macro from splitting at the commas.
        QCOMPARE(row.rect, (YUpRect{110, 222, 380, 238}));
        QCOMPARE(row.confidence, 0.8F);
        QStringList others;
        for (qsizetype i = 1; i < joined.size(); ++i)
            others.append(joined[i].text);
        QCOMPARE(others, (QStringList{u"elsewhere"_qs, u"upper"_qs, u"lower"_qs}));
    }

    void noRows() {
        const QList<Box> boxes{box(u"a"_qs, 0, 0, 10, 10), box(u"b"_qs, 50, 0, 60, 10)};
        QCOMPARE(joinRuledRows(boxes, {}, 100).size(), 2);
        QVERIFY(findRuledRows(QImage()).isEmpty());
    }
};

QTEST_MAIN(RuledRowsTest)
#include "tst_ruled_rows.moc"
