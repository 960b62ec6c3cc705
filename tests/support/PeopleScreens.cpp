/*
 * Paints five made-up screens with QPainter and returns each picture together with the words a
 * name finder should and should not report. Every screen starts from desktop() and writes its
 * words through text(), which sets font and pen anew for each line. The expected words are kept in
 * step with the painted ones by hand or by sharing one list, so a change to a painted name must
 * reach the result too. Drawing text needs a QGuiApplication, and the glyphs depend on the
 * installed fonts.
 */
#include "support/PeopleScreens.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize kScreen(1920, 1080);

// Sizes are in pixels rather than points, so the text does not grow or shrink with the screen's
// resolution setting.
QFont uiFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QImage desktop() {
    QImage image(kScreen, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 241));
    return image;
}

// The point is the left end of the baseline, not the top of the line, so glyphs rise above it. The
// painter keeps this font and pen afterwards.
void text(QPainter& painter, QPoint baseline, const QString& line, int pixelSize,
          QColor colour = QColor(30, 30, 30), QFont::Weight weight = QFont::Normal) {
    painter.setFont(uiFont(pixelSize, weight));
    painter.setPen(colour);
    painter.drawText(baseline, line);
}

// A rounded avatar: a photo, or the grey figure on a coloured ground that chat programs show
// for a contact without one.
void avatar(QPainter& painter, const QRect& place, const QImage& photo, int index) {
    QPainterPath round;
    // The corner radius is a sixth of the width, about 7.3 for a 44 pixel avatar.
    round.addRoundedRect(place, place.width() / 6.0, place.width() / 6.0);
    painter.save();
    painter.setClipPath(round);
    // Every third contact, at index 2, 5 and so on, gets the photo. If it could not be loaded,
    // those rows get the figure as well.
    if (!photo.isNull() && index % 3 == 2) {
        painter.drawImage(place, photo.copy(150, 40, 220, 220));
    } else {
        // The colours repeat after four contacts, so index 4 has the colour of index 0.
        static const QList<QColor> discs{QColor(87, 138, 201), QColor(230, 145, 56),
                                         QColor(106, 168, 79), QColor(194, 80, 120)};
        drawAvatarFigure(painter, place, discs[index % discs.size()], QColor(255, 255, 255, 200));
    }
    // Lifts the rounded clip, which would otherwise cut off the row's text drawn next.
    painter.restore();
}

PeopleScreen chatList() {
    // The three lists are read with one index, and the length of this one drives the loop, so the
    // others need at least as many entries.
    const QStringList names{QStringLiteral("李明"),   QStringLiteral("张成"),
                            QStringLiteral("王小明"), QStringLiteral("赵启"),
                            QStringLiteral("刘达"),   QStringLiteral("陈晓静")};
    const QStringList messages{QStringLiteral("好的，明天见"),     QStringLiteral("收到文件了吗？"),
                               QStringLiteral("[图片]"),           QStringLiteral("周末一起吃饭吧"),
                               QStringLiteral("会议改到下午三点"), QStringLiteral("谢谢！")};
    const QStringList times{QStringLiteral("10:24"), QStringLiteral("09:15"),
                            QStringLiteral("昨天"),  QStringLiteral("星期二"),
                            QStringLiteral("3/12"),  QStringLiteral("2024/3/8")};
    QImage image = desktop();
    // A missing file leaves a null image rather than an error, and avatar() allows for that.
    const QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect window(240, 120, 1000, 820);
    painter.fillRect(window, Qt::white);
    // The contact column takes the left 300 pixels of the window; the conversation uses the rest.
    painter.fillRect(QRect(window.topLeft(), QSize(300, window.height())), QColor(247, 247, 247));
    text(painter, window.topLeft() + QPoint(20, 40), QStringLiteral("消息"), 16, Qt::black,
         QFont::DemiBold);
    for (int i = 0; i < names.size(); ++i) {
        // Rows are 68 pixels apart: the first starts at 190 and has its name on baseline 219 and
        // its message on 242, the sixth starts at 530.
        const int top = window.top() + 70 + i * 68;
        avatar(painter, QRect(window.left() + 14, top + 10, 44, 44), photo, i);
        text(painter, QPoint(window.left() + 74, top + 29), names[i], 16, QColor(20, 20, 20));
        // The times are right-aligned, so each starts its own width left of x = 526. The metrics
        // must use the same font size as the drawing below, or the right edges would no longer
        // line up.
        const QFontMetrics timeMetrics(uiFont(12));
        text(painter,
             QPoint(window.left() + 286 - timeMetrics.horizontalAdvance(times[i]), top + 27),
             times[i], 12, QColor(150, 150, 150));
        text(painter, QPoint(window.left() + 74, top + 52), messages[i], 13, QColor(140, 140, 140));
    }
    // The open conversation.
    text(painter, window.topLeft() + QPoint(330, 40), names.first(), 16, Qt::black);
    // Without this the bubble would be outlined in the colour of the last text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(149, 236, 105));
    painter.drawRoundedRect(QRect(window.left() + 700, window.top() + 120, 220, 40), 6, 6);
    text(painter, QPoint(window.left() + 714, window.top() + 146), QStringLiteral("在吗？"), 14);
    // The first contact also heads the open conversation, so that name is painted twice but listed
    // once.
    return {QStringLiteral("chat list"), image, names, {}};
}

PeopleScreen formLine() {
    QImage image = desktop();
    QPainter painter(&image);
    const QRect panel(400, 200, 900, 360);
    painter.fillRect(panel, Qt::white);
    text(painter, panel.topLeft() + QPoint(30, 50), QStringLiteral("项目信息"), 18, Qt::black,
         QFont::DemiBold);
    text(painter, panel.topLeft() + QPoint(30, 100), QStringLiteral("项目名称：季度市场调研"), 14);
    // All four names share one line with their label, parted by bars, so they have to be told
    // apart within running text. The result repeats them separately.
    text(painter, panel.topLeft() + QPoint(30, 140),
         QStringLiteral("联系人列表：王芳 | 李娜 | 刘洋 | 陈静"), 14);
    text(painter, panel.topLeft() + QPoint(30, 180), QStringLiteral("截止日期：2024年6月30日"), 14);
    text(painter, panel.topLeft() + QPoint(30, 220), QStringLiteral("状态：进行中"), 14);
    return {QStringLiteral("form line"),
            image,
            {QStringLiteral("王芳"), QStringLiteral("李娜"), QStringLiteral("刘洋"),
             QStringLiteral("陈静")},
            {}};
}

// A table of people under its header, names the surname lists have never seen among them.
PeopleScreen contactTable() {
    const QStringList names{QStringLiteral("李明"),   QStringLiteral("张成"),
                            QStringLiteral("王小明"), QStringLiteral("周达"),
                            QStringLiteral("孙启"),   QStringLiteral("黄金宝")};
    const QStringList departments{QStringLiteral("市场部"), QStringLiteral("研发部"),
                                  QStringLiteral("财务部"), QStringLiteral("人事部"),
                                  QStringLiteral("销售部"), QStringLiteral("行政部")};
    QImage image = desktop();
    QPainter painter(&image);
    const QRect panel(300, 150, 1100, 520);
    painter.fillRect(panel, Qt::white);
    // One left edge per column, measured from the panel; the header and the rows both use them,
    // which keeps the cells under their titles.
    const QList<int> columns{40, 240, 440, 700};
    const QStringList header{QStringLiteral("姓名"), QStringLiteral("部门"), QStringLiteral("职位"),
                             QStringLiteral("入职时间")};
    for (int c = 0; c < header.size(); ++c)
        text(painter, panel.topLeft() + QPoint(columns[c], 50), header[c], 14, QColor(90, 90, 90),
             QFont::DemiBold);
    // A filled rectangle one pixel high serves as the rule between header and rows.
    painter.fillRect(QRect(panel.left() + 20, panel.top() + 66, panel.width() - 40, 1),
                     QColor(220, 220, 220));
    for (int r = 0; r < names.size(); ++r) {
        const int baseline = panel.top() + 100 + r * 44;
        text(painter, QPoint(panel.left() + columns[0], baseline), names[r], 15);
        text(painter, QPoint(panel.left() + columns[1], baseline), departments[r], 15);
        // Rows alternate between two job titles, starting with the second of these.
        text(painter, QPoint(panel.left() + columns[2], baseline),
             r % 2 ? QStringLiteral("经理") : QStringLiteral("专员"), 15);
        // The row number makes each date: row 0 gives 2021-01-10 and row 5 gives 2021-06-15. The
        // single digits hold only for fewer than ten rows.
        text(painter, QPoint(panel.left() + columns[3], baseline),
             QStringLiteral("2021-0%1-1%2").arg(r + 1).arg(r), 15);
    }
    return {QStringLiteral("contact table"), image, names, {}};
}

// Names beside phone numbers, no header.
PeopleScreen contactsWithPhones() {
    // Names and phones pair up by index, so both lists must stay equally long.
    const QStringList names{QStringLiteral("杨成"), QStringLiteral("吴启明"),
                            QStringLiteral("徐达"), QStringLiteral("马丽")};
    const QStringList phones{QStringLiteral("138 0013 8000"), QStringLiteral("139 1234 5678"),
                             QStringLiteral("186 2233 4455"), QStringLiteral("150 6677 8899")};
    QImage image = desktop();
    QPainter painter(&image);
    const QRect panel(600, 300, 560, 300);
    painter.fillRect(panel, Qt::white);
    for (int r = 0; r < names.size(); ++r) {
        const int baseline = panel.top() + 50 + r * 56;
        text(painter, QPoint(panel.left() + 30, baseline), names[r], 15);
        text(painter, QPoint(panel.left() + 260, baseline), phones[r], 15, QColor(80, 80, 80));
    }
    return {QStringLiteral("contacts with phones"), image, names, {}};
}

// Draws one white box with a heading and a line per item, its height following the number of
// items. The caller has to leave room for the width and the longest list, since nothing here
// checks for overlap.
void list(QPainter& painter, QPoint topLeft, int width, const QString& heading,
          const QStringList& items, int pixelSize) {
    // Lines are two and a half font sizes apart: 35 pixels at size 14. Eight items then make a box
    // 350 high, with the last baseline at 321.
    const int step = pixelSize * 5 / 2;
    painter.fillRect(QRect(topLeft, QSize(width, 70 + step * int(items.size()))), Qt::white);
    text(painter, topLeft + QPoint(20, 36), heading, pixelSize + 1, QColor(90, 90, 90),
         QFont::DemiBold);
    for (qsizetype i = 0; i < items.size(); ++i)
        text(painter, topLeft + QPoint(28, 76 + int(i) * step), items[i], pixelSize);
}

// Four boxes side by side, 320 pixels from one left edge to the next and 240 wide, so 80 pixels
// stay free between them.
PeopleScreen menusAndLists() {
    QImage image = desktop();
    QPainter painter(&image);
    list(painter, {60, 80}, 240, QStringLiteral("设置"),
         {QStringLiteral("通用"), QStringLiteral("蓝牙"), QStringLiteral("网络"),
          QStringLiteral("显示与亮度"), QStringLiteral("声音"), QStringLiteral("通知"),
          QStringLiteral("隐私与安全"), QStringLiteral("电池")},
         14);
    list(painter, {380, 80}, 240, QStringLiteral("编辑"),
         {QStringLiteral("撤销"), QStringLiteral("重做"), QStringLiteral("剪切"),
          QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("全选"),
          QStringLiteral("查找"), QStringLiteral("替换")},
         14);
    list(painter, {700, 80}, 240, QStringLiteral("城市"),
         {QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("广州"),
          QStringLiteral("深圳"), QStringLiteral("成都"), QStringLiteral("杭州"),
          QStringLiteral("宁波"), QStringLiteral("南京"), QStringLiteral("西安")},
         14);
    list(painter, {1020, 80}, 240, QStringLiteral("蔬菜水果"),
         {QStringLiteral("白菜"), QStringLiteral("土豆"), QStringLiteral("黄瓜"),
          QStringLiteral("西红柿"), QStringLiteral("石榴"), QStringLiteral("苹果"),
          QStringLiteral("香蕉"), QStringLiteral("葡萄")},
         14);
    // No names are expected here. Each lookalike is also an item in one of the boxes above, so
    // removing an item means removing it here too.
    return {QStringLiteral("menus and lists"),
            image,
            {},
            {QStringLiteral("成都"), QStringLiteral("蓝牙"), QStringLiteral("宁波"),
             QStringLiteral("白菜"), QStringLiteral("黄瓜"), QStringLiteral("石榴"),
             QStringLiteral("全选"), QStringLiteral("查找")}};
}

} // namespace

void drawAvatarFigure(QPainter& painter, const QRect& place, const QColor& ground,
                      const QColor& figure) {
    // The ground fills the whole square and is painted before the state is saved, as fillRect uses
    // neither pen nor brush.
    painter.fillRect(place, ground);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    const int side = place.width();
    // The head: for a side of 44 it is a circle 17 across, 13 from the left and 7 from the top.
    painter.drawEllipse(
        QRect(place.left() + side * 3 / 10, place.top() + side / 6, side * 2 / 5, side * 2 / 5));
    // The shoulders are a circle that runs past the lower edge: for a side of 44 it starts at 26
    // and is 29 across, ending 11 pixels below the square. The caller's clip is what cuts it off
    // there.
    painter.drawEllipse(
        QRect(place.left() + side / 6, place.top() + side * 3 / 5, side * 2 / 3, side * 2 / 3));
    painter.restore();
}

QList<PeopleScreen> peopleScreens() {
    // Every call paints all five afresh, so a test that needs them repeatedly does well to keep
    // the list.
    return {chatList(), formLine(), contactTable(), contactsWithPhones(), menusAndLists()};
}
