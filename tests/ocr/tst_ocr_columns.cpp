/*
 * Draws two-column pages and a terminal-like listing into images, recognizes them and checks the
 * order in which their lines come back. One builder returns each article together with the lines
 * expected from it, so picture and expectation come from the same strings. The data function turns
 * these into rows, and the test compares each recognition with its row. The listing is the
 * opposite case, where wide gaps must not split the text into columns.
 */
#include "RenderedText.h"

#include <QFontMetrics>
#include <QTest>

namespace {

struct Article {
    QImage image;
    QStringList lines; // the headline, the left column, then the right one
};

// A headline across two columns of body text parted by a gutter `gutter` pixels wide, on a
// page as wide as a screen, everything drawn `scale` times as large as at 1080p.
Article article(const QString& headline, const QStringList& left, const QStringList& right,
                int gutter, int scale) {
    const int body = 17 * scale;
    const int pitch = 30 * scale;
    // The first left line picks the font for both columns, so `left` must not be empty and both
    // columns should be in the same script.
    const QFont font = fontFor(left.first(), body);
    const QFontMetrics metrics(font);
    // The gutter is measured from the widest left line, so `gutter` is the narrowest gap on the
    // page; rows with shorter left lines show a wider one.
    int leftWidth = 0;
    for (const QString& line : left)
        leftWidth = std::max(leftWidth, metrics.horizontalAdvance(line));
    const int x = 200 * scale;
    Article made;
    // Five rows at scale 1 give a height of 260, with the last baseline at 100 + 4 * 30 = 220,
    // which leaves 40 pixels below it.
    made.image = QImage(1920 * scale, (110 + 30 * int(left.size())) * scale, QImage::Format_RGB32);
    made.image.fill(Qt::white);
    QPainter painter(&made.image);
    QFont title = fontFor(headline, 30 * scale);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(x, 50 * scale, headline);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    for (qsizetype row = 0; row < left.size(); ++row) {
        const int baseline = 100 * scale + int(row) * pitch;
        painter.drawText(x, baseline, left[row]);
        // The right column may be shorter than the left, but not longer: further lines would not
        // be drawn and yet would be expected below.
        if (row < right.size())
            painter.drawText(x + leftWidth + gutter * scale, baseline, right[row]);
    }
    // This is the order a correct reading gives; reading straight across the gutter would
    // alternate left and right lines instead.
    made.lines = QStringList{headline} + left + right;
    return made;
}

const QStringList kLeft{"When the city council approved the first lanes in",
                        "2021, only three percent of trips were made by",
                        "bike. The plan promised a connected network in",
                        "five years, and most of it was built on streets",
                        "that already carried buses through the centre."};
const QStringList kRight{"Most of the money went to the centre, where trips",
                         "are short and parking is scarce. Suburban areas",
                         "asked for their share, and the second phase adds",
                         "38 kilometres of lanes that link schools with",
                         "stations. Injuries per trip fell by a third."};
const QStringList kLeftChinese{
    "市政府今年在老城区新建了十二公里自行车道，", "骑车上班的人数比去年同期增加了三成左右。",
    "交通部门表示，新车道大多沿公交线路修建，", "沿线商户的营业额没有因为停车位减少下降。"};
const QStringList kRightChinese{
    "郊区居民希望下一期工程能够覆盖学校和车站，", "规划部门已经开始征求意见，预计明年开工。",
    "统计显示，每百万次出行的受伤人数下降了，", "明年的预算还将在每个车站增设自行车停车场。"};

} // namespace

// Columns of an article read one after the other, however narrow their gutter.
class OCRColumnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void narrowGutters_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QStringList>("lines");
        const QString headline = QStringLiteral("City Council Approves the New Bike Lanes");
        const QString chineseHeadline = QStringLiteral("老城区自行车道建成通车");
        for (const int gutter : {28, 40}) {
            const Article latin = article(headline, kLeft, kRight, gutter, 1);
            QTest::addRow("%d px gutter at 1080p", gutter) << latin.image << latin.lines;
        }
        const Article chinese = article(chineseHeadline, kLeftChinese, kRightChinese, 32, 1);
        QTest::newRow("Chinese, 32 px gutter at 1080p") << chinese.image << chinese.lines;
        // The gutter is scaled with everything else: 30 at scale 2 is drawn 60 pixels wide, as the
        // row's name says.
        const Article large = article(headline, kLeft, kRight, 30, 2);
        QTest::newRow("60 px gutter at 4K") << large.image << large.lines;
        const Article largeChinese = article(chineseHeadline, kLeftChinese, kRightChinese, 32, 2);
        QTest::newRow("Chinese, 64 px gutter at 4K") << largeChinese.image << largeChinese.lines;
    }

    void narrowGutters() {
        QFETCH(QImage, image);
        QFETCH(QStringList, lines);
        // An empty string means that the order is right; otherwise the text becomes the failure
        // message.
        const QString fault = readingOrderFault(lineTexts(recognize(image)), lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Fields of a listing spaced by two characters are no columns: its rows read across.
    void spacedFieldsReadRowByRow() {
        const QStringList rows{"drwxr-xr-x  5 user user  4096 Dec 16 10:12 release",
                               "drwxr-xr-x  7 user user  4096 Dec 16 10:30 test",
                               "-rw-r--r--  1 user user   812 Dec 16 10:31 notes"};
        QImage image(1920, 140, QImage::Format_RGB32);
        image.fill(QColor(12, 12, 12));
        {
            // The inner scope ends the painter before the image is recognized.
            QPainter painter(&image);
            // A fixed-width font keeps the fields aligned from row to row, so the gaps between
            // them line up as a gutter would.
            QFont mono(QStringLiteral("DejaVu Sans Mono"));
            mono.setPixelSize(15);
            painter.setFont(mono);
            painter.setPen(QColor(230, 230, 230));
            for (int i = 0; i < rows.size(); ++i)
                painter.drawText(20, 40 + 24 * i, rows[i]);
        }
        const QString fault = readingOrderFault(lineTexts(recognize(image)), rows, 3);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(OCRColumnsTest)
#include "tst_ocr_columns.moc"
