#include "ocr/ScriptGuess.h"
#include "ocr/TextRegions.h"

#include <QFont>
#include <QPainter>
#include <QTest>

namespace {

// One line of text drawn as on a screen, prepared for the engine the way recognition does:
// the block around its ink, normalised and enlarged when small.
QImage preparedLine(const QString& text, int pixelSize, const QString& family, QColor ink,
                    QColor page) {
    QImage image(900, 3 * pixelSize, QImage::Format_RGB32);
    image.fill(page);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(family);
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QPoint(10, 2 * pixelSize), text);
    }
    const QImage grey = flattenedGrey(image);
    QRect block;
    for (const QRect& region : findTextRegions(grey))
        block |= region;
    return prepareRegion(grey, block, 4).image;
}

} // namespace

class ScriptGuessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("chinese");
        const QString han = QStringLiteral("Noto Sans CJK SC");
        const QString sans = QStringLiteral("DejaVu Sans");
        const QString mono = QStringLiteral("DejaVu Sans Mono");
        QTest::newRow("Chinese sentence")
            << u"文字识别在本机完成，图片不会上传到服务器。"_qs << 18 << han << true;
        QTest::newRow("small Chinese label") << u"每次询问"_qs << 13 << han << true;
        QTest::newRow("large Chinese title")
            << u"科技公司发布新一代文字识别技术"_qs << 28 << han << true;
        QTest::newRow("English sentence")
            << u"Screenshots are saved to the folder you chose."_qs << 16 << sans << false;
        QTest::newRow("English without descenders")
            << u"Show notifications"_qs << 17 << sans << false;
        QTest::newRow("capitals") << u"PNG IMAGE EXPORT"_qs << 15 << sans << false;
        QTest::newRow("code") << u"int total = countWords(words);"_qs << 15 << mono << false;
        QTest::newRow("figures") << u"1056   136.63"_qs << 16 << sans << false;
        // A few Han characters among figures cross as few strokes as Latin text.
        QTest::newRow("count of items") << u"共 3 项"_qs << 15 << han << true;
        QTest::newRow("two-digit count") << u"共 12 项"_qs << 14 << han << true;
        QTest::newRow("time of day") << u"上午 10:15"_qs << 13 << han << true;
        QTest::newRow("page number") << u"第 2 页"_qs << 18 << han << true;
        QTest::newRow("word and its translation") << u"在线 online"_qs << 15 << han << false;
        QTest::newRow("capitals and figures") << u"WOW 2024"_qs << 15 << sans << false;
        // Bars between the cells of a field reach above and below the characters.
        QTest::newRow("names parted by bars")
            << u"联系人列表：王芳 | 李娜 | 刘洋 | 陈静"_qs << 14 << han << true;
        QTest::newRow("links parted by bars")
            << u"Home | About us | Contact | Help"_qs << 15 << sans << false;
        // Line numbers of an editor: too little to tell, and the Chinese model reads 2 as 国.
        QTest::newRow("lone figure 2") << u"2"_qs << 14 << mono << false;
        QTest::newRow("lone figure 9") << u"9"_qs << 14 << mono << false;
        QTest::newRow("lone figure 8") << u"8"_qs << 14 << mono << false;
    }

    void lines() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(QString, family);
        QFETCH(bool, chinese);
        QCOMPARE(looksChinese(preparedLine(text, pixelSize, family, Qt::black, Qt::white)),
                 chinese);
        // Light text on a dark ground is normalised first and looks the same.
        QCOMPARE(looksChinese(preparedLine(text, pixelSize, family, QColor(230, 230, 230),
                                           QColor(30, 30, 60))),
                 chinese);
    }

    void nothingDrawn() {
        QImage blank(40, 20, QImage::Format_Grayscale8);
        blank.fill(255);
        QVERIFY(!looksChinese(blank));
        QVERIFY(!looksChinese(QImage()));
    }
};

QTEST_MAIN(ScriptGuessTest)
#include "tst_script_guess.moc"
