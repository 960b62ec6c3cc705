/*
 * Supplies the sentences, line breaking and small controls that the generated screens share. The
 * controls paint through the Scene they are given, in its unscaled coordinates. Only the value of
 * a drop-down goes through Scene::text, so switches, ticks and arrows leave no entry in the truth.
 */
#include "support/TextScreenDrawing.h"

namespace TextScreenDrawing {

const QStringList kEnglish = {
    "The quick brown fox jumps over the lazy dog near the river bank.",
    "Screenshots are saved to the folder you chose in the settings.",
    "Press the shortcut again to capture the window under the pointer.",
    "Recognition runs on your computer and never uploads the image.",
    "Translations appear beside each line in the colours of the page.",
    "Open the editor to add arrows, boxes, numbered steps and text.",
    "Meeting moved to Thursday at 3 pm, please update the calendar.",
    "Version 2.4 fixes the crash when the clipboard holds no image.",
    "Export the report as PDF and send it to the whole team today.",
    "Battery at 42 percent, about two hours and ten minutes left.",
};

const QStringList kChinese = {
    "今天下午三点在会议室讨论新版本的发布计划。", "截图已经保存到桌面，可以直接拖到聊天窗口。",
    "文字识别在本机完成，图片不会上传到服务器。", "请在设置中选择默认的保存格式和保存位置。",
    "这篇文章介绍了如何用快捷键快速截取窗口。",   "天气预报显示明天有小雨，出门记得带伞。",
    "新的翻译功能支持中文、英文和日文之间互译。", "项目进度比预期快了一周，大家辛苦了。",
    "北京时间晚上八点，比赛将在体育中心开始。",   "本周销售额同比增长百分之十二，创下新高。",
};

// `i` must not be negative and the pool must not be empty; with ten sentences, 12 gives index 2.
QString pick(const QStringList& pool, int i) {
    return pool[i % pool.size()];
}

// Fills each line greedily. At width 10, "aaaa bbbb cc" keeps the first two words (4 + 1 + 4 = 9)
// and moves "cc" down (9 + 1 + 2 = 12). A word longer than the width gets a line to itself, uncut.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void toggle(Scene& s, int x, int y, bool on) {
    s.box(QRect(x, y, 52, 30), on ? QColor(52, 199, 89) : QColor(200, 200, 204), 15);
    // The knob keeps a margin of 2 on either side: switched on, it ends at 24 + 26 = 50 of the 52.
    s.box(QRect(on ? x + 24 : x + 2, y + 2, 26, 26), Qt::white, 13);
}

void checkBox(Scene& s, int x, int y, bool checked) {
    s.box(QRect(x, y, 18, 18), checked ? QColor(0, 110, 230) : Qt::white, 4,
          checked ? QColor(0, 110, 230) : QColor(150, 150, 155));
    if (checked) {
        s.painter().setPen(QPen(Qt::white, 2.2));
        s.painter().drawPolyline(
            QPolygon{QPoint(x + 4, y + 9), QPoint(x + 8, y + 13), QPoint(x + 14, y + 5)});
    }
}

void dropDown(Scene& s, QRect rect, const QString& value) {
    s.box(rect, Qt::white, 6, QColor(190, 190, 196));
    s.text(rect.left() + 12, rect.top() + rect.height() / 2 + 6, value, 15, Qt::black);
    s.painter().setPen(QPen(QColor(90, 90, 96), 2));
    // For a box at x 760 and 300 wide, right() is 1059, so the arrow runs from 1037 to 1049 and
    // stays 10 inside the edge.
    const int x = rect.right() - 22;
    const int y = rect.top() + rect.height() / 2 - 3;
    s.painter().drawLine(x, y, x + 6, y + 6);
    s.painter().drawLine(x + 6, y + 6, x + 12, y);
}

} // namespace TextScreenDrawing
