#include "RenderedText.h"

#include <QTest>

namespace {

// A settings page with toggles, some alone at the end of their row, and ticked and empty
// check boxes just before their labels.
QImage controlsScreen(const QStringList& toggled, const QStringList& checked) {
    QImage image(900, 80 + 56 * int(toggled.size() + checked.size()), QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(image.rect().adjusted(20, 20, -20, -20), 12, 12);
    int y = 40;
    for (int i = 0; i < toggled.size(); ++i, y += 56) {
        painter.setFont(fontFor(toggled[i], 17));
        painter.setPen(Qt::black);
        painter.drawText(60, y + 22, toggled[i]);
        const bool on = i % 2 == 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(on ? QColor(52, 199, 89) : QColor(200, 200, 204));
        painter.drawRoundedRect(QRect(760, y, 52, 30), 15, 15);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(on ? 784 : 762, y + 2, 26, 26), 13, 13);
    }
    for (int i = 0; i < checked.size(); ++i, y += 56) {
        const bool ticked = i % 2 == 0;
        const QColor blue(0, 110, 230);
        painter.setPen(QPen(ticked ? blue : QColor(150, 150, 155), 1));
        painter.setBrush(ticked ? blue : QColor(Qt::white));
        painter.drawRoundedRect(QRect(60, y + 6, 18, 18), 4, 4);
        if (ticked) {
            painter.setPen(QPen(Qt::white, 2.2));
            painter.drawPolyline(
                QPolygon{QPoint(64, y + 15), QPoint(68, y + 19), QPoint(74, y + 11)});
        }
        painter.setFont(fontFor(checked[i], 15));
        painter.setPen(Qt::black);
        painter.drawText(92, y + 21, checked[i]);
    }
    return image;
}

// A small dialog in grey Chinese: empty check boxes before their labels, drop-downs with
// their arrows and a spin box with its two, the controls drawn as thin outlines and strokes.
QImage dialogScreen(const QStringList& checks, const QStringList& fields) {
    QImage image(620, 120 + 40 * int(checks.size() + fields.size()), QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(110, 110, 115);
    const auto label = [&](const QString& text, int x, int baseline) {
        painter.setFont(fontFor(text, 13));
        painter.setPen(grey);
        painter.drawText(x, baseline, text);
    };
    int y = 30;
    for (const QString& check : checks) {
        painter.setPen(QPen(QColor(150, 150, 155), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(30, y, 16, 16), 3, 3);
        label(check, 58, y + 13);
        y += 40;
    }
    for (int i = 0; i < fields.size(); ++i, y += 40) {
        const QRect field(30, y, 200, 30);
        painter.setPen(QPen(QColor(190, 190, 196), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(field, 4, 4);
        label(fields[i], 42, y + 20);
        painter.setPen(QPen(QColor(110, 110, 115), 1.5));
        const int x = field.right() - 18;
        const int middle = field.center().y();
        if (i % 2 == 0) {
            // A drop-down's arrow.
            painter.drawLine(x, middle - 2, x + 5, middle + 3);
            painter.drawLine(x + 5, middle + 3, x + 10, middle - 2);
        } else {
            // A spin box's two.
            painter.drawLine(x, middle - 3, x + 4, middle - 7);
            painter.drawLine(x + 4, middle - 7, x + 8, middle - 3);
            painter.drawLine(x, middle + 3, x + 4, middle + 7);
            painter.drawLine(x + 4, middle + 7, x + 8, middle + 3);
        }
    }
    return image;
}

} // namespace

// What an interface draws beside its text, and text drawn faintly beside it.
class OCRGraphicsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Toggles and check boxes are no text: a knob's rim read as "D" or "C", a tick as "ed".
    void controlsAreNotText() {
        const QStringList toggled{"Play capture sound", "开机时自动启动", "Show notifications",
                                  "Hide desktop icons"};
        const QStringList checked{"Copy after recognition", "保留换行 Keep line breaks",
                                  "Show translation beside each line", "识别竖排文字"};
        QStringList read;
        for (const QString& line : lineTexts(recognize(controlsScreen(toggled, checked))))
            read.append(line.simplified());
        const QStringList labels = toggled + checked;
        QCOMPARE(read.size(), labels.size());
        for (qsizetype i = 0; i < labels.size(); ++i)
            QVERIFY2(editDistance(read[i], labels[i]) <= 1,
                     qPrintable(read[i] + " read for " + labels[i]));
    }

    // An empty check box is no "口", a drop-down's arrow no "了" or "~", a spin box's arrows
    // no "|": each line is its label or value alone.
    void dialogControlsAreNotText() {
        const QStringList checks{"导出后打开所在文件夹", "同时复制到剪贴板"};
        const QStringList fields{"PNG 图片", "50 张", "高 (推荐)", "12 页"};
        QStringList read;
        for (const QString& line : lineTexts(recognize(dialogScreen(checks, fields))))
            read.append(line.simplified().remove(u' '));
        QStringList expected;
        for (const QString& text : checks + fields)
            expected.append(QString(text).remove(u' '));
        QCOMPARE(read.size(), expected.size());
        // The engine's odd misread character inside a label is not what this is about; a
        // control read as text adds a character at the start or the end.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(read[i].front() == expected[i].front() &&
                         read[i].back() == expected[i].back() &&
                         editDistance(read[i], expected[i]) <= 1,
                     qPrintable(read[i] + " read for " + expected[i]));
    }

    // Small grey Chinese beside English in the header of a conversation and in a contact
    // list's previews: the English model's poor reading ("##") is not kept.
    void smallGreyChineseIsRead() {
        QImage image(700, 200, QImage::Format_RGB32);
        image.fill(QColor(245, 245, 247));
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const auto draw = [&](const QString& text, QPoint at, int size, QColor colour) {
                QFont font = fontFor(text, size);
                font.setBold(size > 16);
                painter.setFont(font);
                painter.setPen(colour);
                painter.drawText(at, text);
            };
            draw(QStringLiteral("Alice Chen"), {20, 36}, 19, Qt::black);
            draw(QStringLiteral("在线 online"), {20, 60}, 12, QColor(120, 160, 120));
            draw(QStringLiteral("Weekly Sync"), {20, 110}, 16, Qt::black);
            draw(QStringLiteral("已读 read at 09:41"), {20, 134}, 12, QColor(140, 140, 145));
        }
        const QString text = recognize(image).text;
        for (const char* expected : {"在线", "已读"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(expected + (" not in " + text)));
    }

    // A slide's bullets are no text: a disc read as "e" or "。" before every line.
    void bulletsAreNotText() {
        const QStringList points{"第一季度：完成文字识别与翻译", "Q2: recording with system sound",
                                 "第三季度：隐私检查覆盖更多证件", "Q4: pins library and sharing"};
        QImage image(1000, 520, QImage::Format_RGB32);
        image.fill(QColor(22, 44, 92));
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < points.size(); ++i) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(240, 160, 40));
                painter.drawEllipse(QPoint(58, 71 + i * 110), 6, 6);
                painter.setFont(fontFor(points[i], 26));
                painter.setPen(QColor(235, 240, 255));
                painter.drawText(80, 80 + i * 110, points[i]);
            }
        }
        const QStringList read = lineTexts(recognize(image));
        QCOMPARE(read.size(), points.size());
        // Each line starts with its first word, not with a reading of its bullet; the
        // engine's odd misread character or narrow colon is not what this is about.
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QString line = read[i].simplified().remove(u' ');
            QVERIFY2(line.front() == points[i].front() &&
                         editDistance(line, QString(points[i]).remove(u' ')) <= 2,
                     qPrintable(read[i] + " read for " + points[i]));
        }
    }
};

QTEST_MAIN(OCRGraphicsTest)
#include "tst_ocr_graphics.moc"
