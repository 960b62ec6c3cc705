#include "RenderedText.h"
#include "ocr/OCRError.h"
#include "ocr/OCRLinePalette.h"
#include "ocr/OCRService.h"

#include <QFont>
#include <QFutureWatcher>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// The drawn pixels' bounds (anything not the page colour), y-up.
YUpRect inkBounds(const QImage& image, QRect within, QColor page) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != page)
                bounds |= QRect(x, y, 1, 1);
    return toYUp(QRectF(bounds), image.height());
}

bool near(const YUpRect& a, const YUpRect& b, double tolerance) {
    return std::abs(a.minX - b.minX) <= tolerance && std::abs(a.maxX - b.maxX) <= tolerance &&
           std::abs(a.minY - b.minY) <= tolerance && std::abs(a.maxY - b.maxY) <= tolerance;
}

// Text strokes are smoothed at their edges, so the mean of a brightness bucket is near, not
// equal to, the drawn colour.
bool near(const RGBAColor& a, const RGBAColor& b) {
    constexpr double tolerance = 0.03;
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance && a.alpha == b.alpha;
}

// A settings page with text of many heights: a large masthead, a small kicker, section
// titles, labels with drop-down values and a button, in both scripts.
QImage settingsScreen() {
    QImage image(900, 620, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 248));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto draw = [&](const QString& text, QPoint at, int size, QColor colour = Qt::black) {
        painter.setFont(fontFor(text, size));
        painter.setPen(colour);
        painter.drawText(at, text);
    };
    draw(QStringLiteral("DAILY SETTINGS"), {30, 28}, 11, QColor(120, 120, 128));
    draw(QStringLiteral("Preferences"), {30, 74}, 36);
    const QStringList labels{"Language", "Theme", "Font size", "语言", "自动保存", "Startup"};
    const QStringList values{"English", "Dark", "14 pt", "简体中文", "每五分钟", "Open last file"};
    for (int i = 0; i < labels.size(); ++i) {
        const int y = 130 + i * 64;
        draw(labels[i], {40, y + 26}, 15);
        painter.setPen(QColor(200, 200, 206));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(380, y + 6, 260, 30), 6, 6);
        draw(values[i], {394, y + 27}, 15);
        draw(QStringLiteral("▾"), {616, y + 27}, 15, QColor(90, 90, 96));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 110, 230));
    painter.drawRoundedRect(QRect(700, 540, 160, 44), 8, 8);
    draw(QStringLiteral("Apply"), {752, 569}, 17, Qt::white);
    return image;
}

QString describe(const RGBAColor& c) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha);
}

QString describe(const YUpRect& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.minX).arg(r.minY).arg(r.maxX).arg(r.maxY);
}

} // namespace

class OCRServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void singleLine_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("latin") << QStringLiteral("Hello world");
        QTest::newRow("chinese") << QStringLiteral("你好世界");
    }

    void singleLine() {
        QFETCH(QString, text);
        const QImage image = render({360, 90}, {{text, QPoint(30, 55)}});
        const OCRResult result = recognize(image);
        QCOMPARE(lineTexts(result), QStringList{text});
        QCOMPARE(result.text, text);
        const YUpRect ink = inkBounds(image, image.rect(), Qt::white);
        QVERIFY2(near(result.lines[0].rect, ink, 4),
                 qPrintable(describe(result.lines[0].rect) + " vs " + describe(ink)));
        QVERIFY(result.lines[0].confidence > 0.5F && result.lines[0].confidence <= 1);
    }

    // Lines that look Latin are read by the English model first; a Chinese word among their
    // Latin ones must still come out Chinese, also where it opens the line and the English
    // model reads it as letters and symbols, and figures alone must stay figures.
    void latinLookingLines_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Chinese word after English") << QStringLiteral("Open the settings 设置");
        QTest::newRow("count of files") << QStringLiteral("(12 个文件)");
        QTest::newRow("key and its action") << QStringLiteral("Ctrl+C 复制");
        QTest::newRow("Chinese word opening a Latin line") << QStringLiteral("在线 online");
        QTest::newRow("Chinese words before a Latin phrase")
            << QStringLiteral("状态 在线 online now");
        QTest::newRow("Chinese word after a Latin one") << QStringLiteral("online 在线");
        QTest::newRow("figures after Chinese") << QStringLiteral("版本 2.4.1 共 12 项");
        QTest::newRow("lone figure") << QStringLiteral("2");
        QTest::newRow("figures with separators") << QStringLiteral("12,345");
    }

    void latinLookingLines() {
        QFETCH(QString, text);
        const QImage image = render({420, 90}, {{text, QPoint(30, 55)}});
        const QString read = lineTexts(recognize(image)).join(QString());
        QCOMPARE(QString(read).remove(u' '), QString(text).remove(u' '));
    }

    // Key combinations as settings and menus show them: at 15 to 18 px the English model reads
    // the l of Ctrl as "i" or "il"; at 18 px a lone Chinese character before one as Latin
    // ("按" as "$8") and the C of Ctrl small.
    void keyCombinationsAtSmallSizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        for (const int size : {15, 16, 18}) {
            QTest::addRow("Ctrl+Alt+A at %d px", size) << QStringLiteral("Ctrl+Alt+A") << size;
            QTest::addRow("Shift+Ctrl+S at %d px", size) << QStringLiteral("Shift+Ctrl+S") << size;
            QTest::addRow("after a Chinese character at %d px", size)
                << QStringLiteral("按 Ctrl+Alt+A 截图") << size;
        }
    }

    void keyCombinationsAtSmallSizes() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        const QImage image =
            render({420, 60}, {{text, QPoint(30, 35), QColor(30, 30, 30)}}, Qt::white, pixelSize);
        QCOMPARE(lineTexts(recognize(image)).join(QString()), text);
    }

    // At the size of a news page's body text the Chinese model takes the ring of a per cent
    // sign for a 9; the English model reads the figures of a Chinese line right. At 18 px the
    // engine placed a 2 between Chinese characters on a sliver one pixel wide, and the line
    // came out in two pieces without it.
    void figuresInChineseLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("per cent within a sentence")
            << QStringLiteral("内存占用率为 96% 左右") << 13;
        QTest::newRow("per cents in one sentence")
            << QStringLiteral("识别速度提高了 37%，比上一版快 12%。") << 13;
        QTest::newRow("ranks in a sentence") << QStringLiteral("排名第 1、第 2 和第 8 名") << 18;
    }

    void figuresInChineseLines() {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        const QImage image =
            render({420, 60}, {{text, QPoint(30, 35), QColor(30, 30, 30)}}, Qt::white, pixelSize);
        const QStringList lines = lineTexts(recognize(image));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(QString(lines.first()).remove(u' '), QString(text).remove(u' '));
    }

    void twoColumnsReadLeftColumnFirst() {
        const QImage image = render({900, 220}, {{"Left column one", {20, 50}},
                                                 {"Right side one", {480, 50}},
                                                 {"Left column two", {20, 80}},
                                                 {"Right side two", {480, 80}},
                                                 {"Left column three", {20, 110}},
                                                 {"Right side three", {480, 110}}});
        const OCRResult result = recognize(image);
        QCOMPARE(lineTexts(result),
                 (QStringList{"Left column one", "Left column two", "Left column three",
                              "Right side one", "Right side two", "Right side three"}));
        QCOMPARE(result.text,
                 QStringLiteral("Left column one\nLeft column two\nLeft column three"
                                "\n\nRight side one\nRight side two\nRight side three"));
    }

    // A headline across two columns whose rows stand side by side, and a sidebar behind a
    // rule: each column is read whole, then the sidebar.
    void columnsUnderASpanningHeadline() {
        const QStringList left{"Bike lanes were approved", "in the spring of last year",
                               "after a long debate about", "parking on the main streets"};
        const QStringList right{"Most of the money went to", "the centre, where trips are",
                                "short and parking is rare", "so riders took to them fast"};
        const QStringList sidebar{"Most read", "Night buses return", "Rents rise again"};
        QList<Text> texts{{"City Council Approves the New Bike Lanes", {40, 50}}};
        for (int row = 0; row < left.size(); ++row) {
            texts.append({left[row], {40, 110 + 34 * row}});
            texts.append({right[row], {440, 110 + 34 * row}});
        }
        for (int row = 0; row < sidebar.size(); ++row)
            texts.append({sidebar[row], {900, 110 + 34 * row}});
        QImage image = render({1200, 300}, texts, Qt::white, 20);
        {
            QPainter painter(&image);
            painter.fillRect(QRect(870, 80, 1, 180), QColor(210, 210, 210));
        }
        const QStringList read = lineTexts(recognize(image));
        const QStringList expected =
            QStringList{"City Council Approves the New Bike Lanes"} + left + right + sidebar;
        qsizetype previous = -1;
        for (const QString& line : expected) {
            const auto found = std::find_if(read.begin(), read.end(), [&](const QString& text) {
                return editDistance(text.simplified(), line) <= 2;
            });
            QVERIFY2(found != read.end(), qPrintable(line + " not in " + read.join(" | ")));
            QVERIFY2(found - read.begin() > previous,
                     qPrintable(line + " out of order in " + read.join(" | ")));
            previous = found - read.begin();
        }
    }

    // A ruled table is read row by row: its cells stand further apart than columns of text.
    void ruledTableReadRowByRow() {
        const QList<QStringList> rows = {{"Item", "Count", "Price"},
                                         {"Keyboard", "4", "32.07"},
                                         {"Mouse", "10", "58.21"},
                                         {"Webcam", "16", "84.35"}};
        QImage image = render({800, 300}, {});
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const int widths[] = {240, 200, 200};
            for (int r = 0; r < rows.size(); ++r) {
                int x = 40;
                for (int c = 0; c < 3; ++c) {
                    painter.setPen(QColor(210, 210, 215));
                    painter.drawRect(QRect(x, 30 + 56 * r, widths[c], 56));
                    painter.setFont(fontFor(rows[r][c], 22));
                    painter.setPen(Qt::black);
                    painter.drawText(x + 16, 30 + 56 * r + 36, rows[r][c]);
                    x += widths[c];
                }
            }
        }
        QStringList expected;
        for (const QStringList& row : rows)
            expected.append(row.join(u' '));
        QStringList read;
        for (const QString& line : lineTexts(recognize(image)))
            read.append(line.simplified());
        QCOMPARE(read, expected);
    }

    // Top half: white text on blue; bottom half: black text on white. Rectangles are y-up, so
    // the upper line has the larger y, and the palettes say which half each line is in.
    void upperAndLowerHalves() {
        const QColor blue(30, 60, 200);
        QImage image = render({400, 200}, {{"Bottom line", {40, 160}}});
        {
            QPainter painter(&image);
            painter.fillRect(QRect(0, 0, 400, 100), blue);
            painter.setFont(fontFor("Top", 24));
            painter.setPen(Qt::white);
            painter.drawText(QPoint(40, 60), QStringLiteral("Top line"));
        }
        const OCRResult result = recognize(image);
        QCOMPARE(lineTexts(result), (QStringList{"Top line", "Bottom line"}));
        const OCRLine& top = result.lines[0];
        const OCRLine& bottom = result.lines[1];
        QVERIFY2(near(top.rect, inkBounds(image, QRect(0, 0, 400, 100), blue), 4),
                 qPrintable(describe(top.rect)));
        QVERIFY2(near(bottom.rect, inkBounds(image, QRect(0, 100, 400, 100), Qt::white), 4),
                 qPrintable(describe(bottom.rect)));

        const auto upper = OCRLinePalette::sample(image, top);
        const auto lower = OCRLinePalette::sample(image, bottom);
        QVERIFY(upper && lower);
        QVERIFY2(near(upper->background, RGBAColor{30 / 255.0, 60 / 255.0, 200 / 255.0, 1}),
                 qPrintable(describe(upper->background)));
        QVERIFY2(near(upper->text, RGBAColor{1, 1, 1, 1}), qPrintable(describe(upper->text)));
        QVERIFY2(near(lower->background, RGBAColor{1, 1, 1, 1}),
                 qPrintable(describe(lower->background)));
        QVERIFY2(near(lower->text, RGBAColor{0, 0, 0, 1}), qPrintable(describe(lower->text)));
    }

    // Chat bubbles: text framed by a coloured or white bubble on a grey page, enough of them
    // that several are stacked into one engine call: every bubble's line comes back.
    void textInBubblesIsRead() {
        const QStringList messages = {
            "See you at the station", "截图已经保存到桌面",    "The report is ready",
            "天气预报显示明天有雨",   "Call me after lunch",   "项目进度比预期快",
            "Battery almost empty",   "会议改到周四下午",      "Thanks for the help",
            "新的翻译功能已上线",     "Send the slides today", "大家辛苦了"};
        const QColor page(235, 235, 238);
        QImage image(760, 40 + 64 * int(messages.size()), QImage::Format_RGB32);
        image.fill(page);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < messages.size(); ++i) {
                const bool blue = i % 2 == 0;
                const QRect bubble(30 + (i % 3) * 12, 20 + 64 * i, 420, 46);
                painter.setPen(Qt::NoPen);
                painter.setBrush(blue ? QColor(0, 122, 255) : QColor(Qt::white));
                painter.drawRoundedRect(bubble, 14, 14);
                painter.setFont(fontFor(messages[i], 20));
                painter.setPen(blue ? Qt::white : Qt::black);
                painter.drawText(bubble.left() + 20, bubble.top() + 31, messages[i]);
            }
        }
        // A dropped bubble loses its whole line; the engine's odd misread character is not
        // what this is about.
        const QStringList read = lineTexts(recognize(image));
        for (const QString& message : messages)
            QVERIFY2(
                std::any_of(read.begin(), read.end(),
                            [&](const QString& line) { return editDistance(line, message) <= 1; }),
                qPrintable(message + " not in " + read.join(" | ")));
    }

    // The same screen reads the same on any number of cores, and no line of an unusual height
    // is lost among many of another. However many threads read, the engines loaded stay
    // within their memory budget.
    void sameTextOnOneTwoAndEightThreads() {
        const QImage screen = settingsScreen();
        QStringList first;
        for (const int threads : {1, 2, 8}) {
            OCRService::setEngineThreads(threads);
            const QStringList read = lineTexts(recognize(screen));
            QVERIFY2(OCRService::loadedEngineMegabytes() <= OCRService::kEngineBudgetMegabytes,
                     qPrintable(QString::number(OCRService::loadedEngineMegabytes())));
            if (threads == 1)
                first = read;
            else
                QCOMPARE(read, first);
        }
        OCRService::setEngineThreads(OCRService::kDefaultEngineThreads);
        const QString all = first.join(QStringLiteral(" | "));
        for (const char* expected : {"DAILY SETTINGS", "Preferences", "Language", "Font size",
                                     "14 pt", "简体中文", "Open last file", "Apply"})
            QVERIFY2(all.contains(QString::fromUtf8(expected)),
                     qPrintable(expected + (" not in " + all)));
    }

    void emptyImages_data() {
        QTest::addColumn<QImage>("image");
        QImage blank(300, 100, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QTest::newRow("blank page") << blank;
        QTest::newRow("two pixels wide") << render({2, 100}, {{"W", {0, 50}}});
        QTest::newRow("null") << QImage();
        QImage transparent(300, 100, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        QTest::newRow("transparent") << transparent;
    }

    void emptyImages() {
        QFETCH(QImage, image);
        const OCRResult result = recognize(image);
        QCOMPARE(result.text, QString());
        QVERIFY(result.lines.isEmpty());
    }
};

QTEST_MAIN(OCRServiceTest)
#include "tst_ocr_service.moc"
