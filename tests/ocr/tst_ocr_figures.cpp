#include "RenderedText.h"

#include <QTest>

namespace {

// One line of dark grey text on a white line as wide as a screen.
QImage figureLine(const QString& text, int pixelSize, int screenWidth = 1920) {
    return render({screenWidth, pixelSize * 4},
                  {{text, QPoint(pixelSize * 2, pixelSize * 5 / 2), QColor(30, 30, 30)}}, Qt::white,
                  pixelSize);
}

} // namespace

// Figures are what a user copies out of a screenshot and trusts without reading again: a
// digit, a currency sign or a times sign is read as drawn, never dropped or changed.
class OCRFiguresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresReadAsDrawn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("screenWidth");
        // On a line as wide as the screen: a 4K screen is read a little reduced.
        const QList<std::pair<const char*, int>> lines = {
            {"上季度环比增长3.7%，高于预期", 15},
            {"新用户占全部用户的28%左右", 13},
            {"详见附表(8)中的说明", 15},
            {"本季度结算总额为¥286,450.00元", 18},
            {"截图尺寸为1920×1080像素", 15},
            {"会议定于上午 10:15 开始", 15},
            {"已保存到/home/lin/图片/截图", 15},
            {"按$12,980.50和€7,460.00结算", 15},
            {"英镑报价£1,280.00含税", 15},
            {"完成率达到99.5%以上", 14},
            {"共 3 项", 15},
            {"共 12 项", 15},
            {"上午 10:15", 13},
            {"第 2 页", 18},
            {"项目周会 (8)", 17},
        };
        for (const auto& [text, size] : lines) {
            QTest::addRow("%s at 1080p", text) << QString::fromUtf8(text) << size << 1920;
            QTest::addRow("%s at 4K", text) << QString::fromUtf8(text) << 2 * size << 3840;
        }
    }

    void figuresReadAsDrawn() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(int, screenWidth);
        const QImage image = figureLine(text, pixelSize, screenWidth);
        const QStringList lines = lineTexts(recognize(image));
        QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
    }

    // Where no reading of a figure is sure it may come back wrong, but then marked for the user
    // to check, never as though it were read right: at 13 px both models read the ring of a
    // per cent sign as a 9 now and then.
    void figuresReadWrongAreMarked_data() {
        signsAreNeverLost_data();
        QTest::newRow("per cent at 14 px") << QStringLiteral("完成率达到99.5%以上") << 14;
        // Here the English model reads the times sign as nothing: the two sizes run together
        // into one number unless the reading that joined them is refused.
        QTest::newRow("times sign at 15 px")
            << QStringLiteral("截图分辨率为1920×1080，文件保存在/home/user/图片/截图。") << 15;
    }

    void figuresReadWrongAreMarked() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        const QImage image = figureLine(text, pixelSize);
        const OCRResult result = recognize(image);
        QCOMPARE(result.lines.size(), 1);
        const OCRLine& line = result.lines.first();
        if (QString(line.text).remove(u' ') == text)
            return;
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            const bool marked =
                std::any_of(line.unsure.begin(), line.unsure.end(),
                            [i](const TextSpan& s) { return s.start <= i && i < s.end(); });
            QVERIFY2(marked || !(line.text[i].isDigit() || line.text[i] == u'%'),
                     qPrintable(line.text + QStringLiteral(" unmarked at ") + QString::number(i)));
        }
    }

    // A second reading that leaves out a sign the first one read is no better, whatever the
    // digits: the per cent sign stays even where a digit beside it is still misread.
    void signsAreNeverLost_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("per cent at 13 px") << QStringLiteral("完成率达到99.5%以上") << 13;
        // The Han character before a path, read again enlarged, looks like a pound sign.
        for (const int size : {25, 26})
            QTest::addRow("path at %d px", size)
                << QStringLiteral("截图分辨率为1920×1080，文件保存在/home/user/图片/截图。")
                << size;
    }

    void signsAreNeverLost() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        const QImage image = figureLine(text, pixelSize);
        const auto signs = [](const QString& read) {
            QString kept;
            for (const QChar c : read)
                if (QStringView(u"¥$€£%×").contains(c))
                    kept += c;
            return kept;
        };
        QCOMPARE(signs(lineTexts(recognize(image)).join(QString())), signs(text));
    }
};

QTEST_MAIN(OCRFiguresTest)
#include "tst_ocr_figures.moc"
