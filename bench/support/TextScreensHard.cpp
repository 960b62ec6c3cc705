// Screens harder than the busy ones: column gutters as narrow as newspapers and web pages set
// them, figures inside Chinese sentences, a browser's faint tab and address bar, small grey
// Chinese with the controls of a dialog, and a group chat's small sender names.
#include "support/TextScreenDrawing.h"

#include <QFontMetrics>

namespace TextScreenDrawing {
namespace {

// The size is in pixels, not points, so the screen's DPI does not change it. columns() measures
// its left lines with this font but hands Scene::text() only a pixel size, so the gutter comes out
// as asked only while both settle on the same family.
QFont sans(int pixelSize, bool chinese = false) {
    QFont font(chinese ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// Two columns of `lines` each, the right one `gutter` pixels beyond the left one's widest line.
void columns(Scene& s, int x, int top, const QStringList& left, const QStringList& right,
             int gutter, int pixelSize, int pitch) {
    // One character picks the font for the whole measurement: '市' (U+5E02) is above 0x2E80, where
    // the CJK blocks begin, and Latin letters are below it. The left list and its first line must
    // not be empty.
    const bool chinese = left.first().front().unicode() >= 0x2E80;
    const QFontMetrics metrics(sans(pixelSize, chinese));
    // The right column starts at x + width + gutter, so with x 200, a widest left line of 450 and
    // a gutter of 32 it starts at 682. Editing the left text therefore moves the right column.
    int width = 0;
    for (const QString& line : left)
        width = std::max(width, metrics.horizontalAdvance(line));
    for (int i = 0; i < left.size(); ++i)
        s.text(x, top + i * pitch, left[i], pixelSize, QColor(30, 30, 30));
    // A loop of its own lets the columns differ in length, while the shared top and pitch keep
    // their rows level.
    for (int i = 0; i < right.size(); ++i)
        s.text(x + width + gutter, top + i * pitch, right[i], pixelSize, QColor(30, 30, 30));
}

TextScreen browserArticle(int scale) {
    Scene s("browser article, 32 px gutter", Qt::white, scale);
    // Later calls paint over earlier ones, so the strip comes first, then the tab and address bar,
    // then their text.
    s.box(QRect(0, 0, 1920, 84), QColor(222, 225, 230));
    s.box(QRect(10, 6, 280, 32), Qt::white, 8);
    s.text(26, 27, "Bike lanes, five years on", 12, QColor(40, 40, 40));
    s.text(320, 27, "Weather in Lisbon", 12, QColor(110, 110, 115));
    s.box(QRect(110, 46, 1700, 32), Qt::white, 16);
    s.text(132, 67, "news.example.com/city/bike-lanes-five-years-on?ref=home", 13,
           QColor(70, 70, 70));
    QFont kicker = sans(12);
    kicker.setCapitalization(QFont::SmallCaps);
    kicker.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    s.text(200, 130, "City desk · Transport", kicker, QColor(180, 30, 40));
    s.text(200, 176, "When the City Council Approved the New Bike Lanes", 34, Qt::black, false,
           true);
    const QString left = QStringLiteral(
        "When the city council approved the first protected lanes in 2021, only three percent "
        "of trips were made by bike. The plan promised a connected network within five years, "
        "and most of it was built on streets that already carried buses. Critics said the lanes "
        "would stay empty in winter, but counters on the river bridges recorded 4,200 riders on "
        "a cold morning in January. Shops along the new routes reported steady sales.");
    const QString right = QStringLiteral(
        "Most of the money went to the centre, where short trips are common and parking is "
        "scarce. Suburban districts asked for their share, and the second phase adds 38 "
        "kilometres of lanes that link schools and stations. Injuries per million trips fell "
        "by a third, and the next budget sets aside money for bike parking at every station "
        "by 2028. Delivery vans adapted to the new loading zones within a month.");
    // The gutter of 32 is also written into the scene's name as plain text, so change the two
    // together.
    columns(s, 200, 236, wrapped(left, 56), wrapped(right, 56), 32, 17, 28);
    return s.finish();
}

TextScreen chineseColumns(int scale) {
    Scene s("Chinese article, 28 px gutter", QColor(252, 252, 250), scale);
    s.text(200, 90, "城市交通：自行车道五年调查", 32, Qt::black, false, true);
    const QStringList left = {
        "市政府在老城区新建的自行车道全长十二公里，",  "今年骑车通勤的人数环比增长3.7%，",
        "占全市通勤人数的28%，比去年提高两个百分点。", "交通部门表示，新车道大多沿公交线路修建，",
        "沿线商户营业额没有因为停车位减少而下降。",    "调查共发放问卷12,450份，回收率为91.2%。"};
    const QStringList right = {
        "郊区居民希望下一期工程能够覆盖学校和车站，", "规划部门已开始征求意见（见附表(8)），",
        "预计投资¥286,450,000，明年三月开工建设。",   "统计显示，每百万次出行的受伤人数下降了，",
        "明年的预算将在每个车站增设自行车停车场。",   "详细数据请见市交通局网站公告第2026-114号。"};
    // The lines are broken by hand, and the longest on the left sets the gap. At 17 px a
    // full-width character takes 17 px, so the 28 px gutter is narrower than two of them.
    columns(s, 200, 160, left, right, 28, 17, 32);
    return s.finish();
}

TextScreen figuresNotice(int scale) {
    Scene s("Chinese notice with figures", Qt::white, scale);
    s.text(560, 110, "关于2026年第四季度费用结算的通知", 28, Qt::black, false, true);
    const QStringList body = {"各部门：",
                              "本季度结算总额为¥286,450.00，环比增长3.7%，其中差旅费占总额的28%。",
                              "海外项目按$12,980.50和€7,460.00结算，汇率以12月15日公布的为准。",
                              "请将截图统一保存为1920×1080，放在/home/lin/图片/截图 目录下。",
                              "结算说明会定于12月18日 上午 10:15 在3号楼502室召开，时长约45分钟。",
                              "逾期未提交的部门，将在下季度预算中扣减(8)个百分点的额度。",
                              "联系电话：010-6552 8890，分机 2031。"};
    for (int i = 0; i < body.size(); ++i)
        s.text(300, 200 + i * 44, body[i], 18, QColor(30, 30, 30));
    s.text(1260, 560, "财务部", 18, QColor(30, 30, 30));
    s.text(1200, 600, "2026年12月16日", 18, QColor(30, 30, 30));
    return s.finish();
}

void spinBox(Scene& s, QRect rect, const QString& value) {
    s.box(rect, Qt::white, 4, QColor(190, 190, 196));
    // For a box 30 high at 530 this gives 530 + 15 + 5 = 550, the same y as the dialog's label
    // beside it.
    s.text(rect.left() + 10, rect.top() + rect.height() / 2 + 5, value, 13, QColor(60, 60, 60));
    QPainter& p = s.painter();
    p.setPen(QPen(QColor(110, 110, 115), 1.5));
    // QRect::right() is left + width - 1, so a box 110 wide at 800 has its arrows from 893 to 901.
    // Both are placed from the box's middle, one reaching 7 px above it and the other 7 px below.
    const int x = rect.right() - 16;
    const int y = rect.top() + rect.height() / 2;
    p.drawLine(x, y - 3, x + 4, y - 7);
    p.drawLine(x + 4, y - 7, x + 8, y - 3);
    p.drawLine(x, y + 3, x + 4, y + 7);
    p.drawLine(x + 4, y + 7, x + 8, y + 3);
}

TextScreen chineseDialog(int scale) {
    Scene s("small grey Chinese dialog", QColor(236, 236, 238), scale);
    s.box(QRect(660, 240, 600, 520), QColor(250, 250, 250), 10, QColor(200, 200, 204));
    s.text(920, 272, "导出设置", 14, QColor(50, 50, 50), false, true);
    const QColor grey(110, 110, 115);
    const QStringList checks = {"导出后打开所在文件夹", "同时复制到剪贴板", "保留原始文件名"};
    for (int i = 0; i < checks.size(); ++i) {
        // Only the second row passes true. Each label's y is 14 below its box's, so both need the
        // same 36 px step.
        checkBox(s, 700, 310 + i * 36, i == 1);
        s.text(728, 324 + i * 36, checks[i], 13, grey);
    }
    // Each label's y is its control's top plus 20 (430 and 450, 480 and 500, 530 and 550), so move
    // them in pairs.
    s.text(700, 450, "格式", 13, grey);
    dropDown(s, QRect(800, 430, 220, 30), "PNG 图片");
    s.text(700, 500, "质量", 13, grey);
    dropDown(s, QRect(800, 480, 220, 30), "高 (推荐)");
    s.text(700, 550, "每页最多", 13, grey);
    spinBox(s, QRect(800, 530, 110, 30), "50 张");
    s.text(700, 600, "文件将保存到 ~/图片/导出", 12, QColor(140, 140, 145));
    s.box(QRect(1000, 700, 110, 34), QColor(245, 245, 247), 6, QColor(190, 190, 196));
    s.text(1036, 723, "取消", 13, QColor(40, 40, 40));
    s.box(QRect(1126, 700, 110, 34), QColor(0, 110, 230), 6);
    s.text(1162, 723, "确定", 13, Qt::white);
    return s.finish();
}

TextScreen groupChat(int scale) {
    Scene s("group chat with sender names", QColor(237, 237, 237), scale);
    s.box(QRect(0, 0, 1920, 56), QColor(247, 247, 247));
    s.text(900, 36, "项目周会 (8)", 17, Qt::black, false, true);
    struct Message {
        QString sender;
        QString text;
    };
    const QList<Message> messages = {
        {"王芳", "大家好，周会改到周四上午 10:15。"},
        {"Tom Baker", "OK, I will book room 5G-12 for us."},
        {"李娜", "我把上周的数据放在共享文件夹了，增长3.7%。"},
        {"王芳", "收到，谢谢！"},
        {"Tom Baker", "The build with the fix is v2.4.1, please test it."},
    };
    int y = 90;
    for (const Message& m : messages) {
        s.box(QRect(40, y, 40, 40), QColor(120, 160, 210), 6);
        s.text(96, y + 12, m.sender, 12, QColor(140, 140, 140));
        // The first character decides for the whole message, which must not be empty; digits
        // inside a Chinese sentence are then counted at the wide rate too.
        const bool chinese = m.text.front().unicode() >= 0x2E80;
        // The bubble's width is estimated from the character count, not measured: "收到，谢谢！" gives 6
        // * 16 + 32 = 128. The 32 leaves 16 px on either side, which is why the text starts at 112
        // in a bubble at 96.
        const int width = int(m.text.size()) * (chinese ? 16 : 9) + 32;
        s.box(QRect(96, y + 20, width, 40), Qt::white, 6);
        s.text(112, y + 46, m.text, 15, Qt::black);
        // The bubble ends 60 px below y, which leaves 36 px before the next sender's picture.
        y += 96;
    }
    return s.finish();
}

} // namespace

// The scale goes only to each Scene, so the coordinates above are written once for every scale.
QList<TextScreen> hardTextScreens(int scale) {
    return {browserArticle(scale), chineseColumns(scale), figuresNotice(scale),
            chineseDialog(scale), groupChat(scale)};
}

} // namespace TextScreenDrawing
