// Screens drawn as busy as real ones: panels side by side, headlines across columns, menu
// bars, tabs, grey secondary text, controls that are not text, and digits and Latin inside
// Chinese.
#include "support/TextScreenDrawing.h"

namespace TextScreenDrawing {
namespace {

// Draws the contact list in full before the conversation, so the truth reads panel by panel and
// not row by row across the screen. Positions are 1080p points; Scene multiplies them by `scale`.
TextScreen busyChat(int scale) {
    Scene s("busy chat", QColor(245, 245, 247), scale);
    s.box(QRect(0, 0, 1920, 36), QColor(225, 225, 228));
    s.text(860, 24, "Messages — Vistrel Chat", 13, QColor(60, 60, 60));
    s.box(QRect(0, 36, 380, 1044), QColor(236, 236, 238));
    s.box(QRect(16, 50, 348, 34), Qt::white, 8);
    s.text(48, 73, "搜索 Search", 14, QColor(150, 150, 150));
    // The three lists run in parallel and the loop is bounded by `names`, so a new contact needs a
    // time and a preview as well.
    const QStringList names = {"产品讨论组",  "Alice Chen",   "设计团队 Design",
                               "Weekly Sync", "张伟",         "Support Desk",
                               "家人群",      "Travel Plans", "李娜 Lina"};
    const QStringList times = {"09:41", "09:12", "昨天",  "Mon",  "12/14",
                               "12/13", "12/12", "12/10", "12/09"};
    const QStringList previews = {"大家早上好!会议改到 3:30",
                                  "Can you send the v2.4 build?",
                                  "新图标已上传 (12 个文件)",
                                  "Agenda: Q4 review, 45 min",
                                  "好的，明天见",
                                  "Ticket #4821 was closed",
                                  "周末一起吃饭吗?",
                                  "Flight CA981 at 13:05",
                                  "截图 1920x1080 已发送"};
    for (int i = 0; i < names.size(); ++i) {
        const int y = 100 + i * 76;
        // The highlighted row is the contact whose conversation is open on the right. It is
        // painted first, because the avatar and texts go on top of it.
        if (i == 1)
            s.box(QRect(0, y - 6, 380, 76), QColor(205, 215, 235));
        // The colour steps stay within 0–255 up to i = 10, where red reaches 250; a twelfth
        // contact would overflow it. The radius is half the side, which makes the avatar a circle.
        s.box(QRect(16, y + 4, 48, 48), QColor(80 + i * 17, 150, 230 - i * 19), 24);
        // Each contact adds its name, time and preview to the truth in that order, although the
        // time stands at the far right of the row.
        s.text(76, y + 22, names[i], 16, Qt::black, false, true);
        s.text(320, y + 22, times[i], 12, QColor(140, 140, 145));
        s.text(76, y + 48, previews[i], 13, QColor(125, 125, 130));
    }
    s.text(420, 76, "Alice Chen", 19, Qt::black, false, true);
    s.text(420, 100, "在线 online", 12, QColor(120, 160, 120));
    struct Message {
        QString text;
        bool mine;
    };
    const QList<Message> messages = {
        {"Hi! Is the 1920x1080 screenshot ready?", false},
        {"是的，已经上传到共享文件夹了。", true},
        {"Great. The CPU usage dropped to 37% after the fix.", false},
        {"太好了!下午 3:30 的会议还开吗?", true},
        {"Yes, room 5G-12. Bring the Ctrl+Alt+A demo.", false},
        {"收到，我会准备好 v2.4.1 的演示。", true},
        {"Thanks, see you there!", false},
    };
    int y = 140;
    for (int i = 0; i < messages.size(); ++i) {
        // The time stamp is drawn between the third and fourth messages and takes the same place
        // in the truth. At i = 3, y is 392, so the stamp's baseline is 408 and the next bubble
        // starts at 428.
        if (i == 3) {
            s.text(1110, y + 16, "10:32", 12, QColor(150, 150, 155));
            y += 36;
        }
        const Message& m = messages[i];
        // The first character alone decides how wide a character is reckoned, so a message must
        // not be empty. The threshold is the one Scene::text uses to choose the Chinese font.
        const bool chinese = m.text.front().unicode() >= 0x2E80;
        // The width is estimated from the character count, not measured. "收到，我会准备好 v2.4.1 的演示。"
        // has 20 characters, giving 20 * 17 + 40 = 380; its Latin part is counted at the Chinese
        // width too, which leaves some room at the end.
        const int width = int(m.text.size()) * (chinese ? 17 : 9) + 40;
        // Own messages end at 1880 whatever their width, so the 380 wide one starts at 1500; the
        // others start at 420.
        const int x = m.mine ? 1880 - width : 420;
        s.box(QRect(x, y, width, 46), m.mine ? QColor(149, 236, 105) : Qt::white, 12);
        s.text(x + 20, y + 30, m.text, 16, Qt::black);
        y += 84;
    }
    // The input bar starts where the contact panel ends and lies well below the last bubble, which
    // ends at y 726.
    s.box(QRect(380, 960, 1540, 120), Qt::white);
    s.text(410, 1010, "输入消息… Type a message", 15, QColor(160, 160, 165));
    s.box(QRect(1760, 1000, 130, 40), QColor(7, 193, 96), 8);
    s.text(1784, 1027, "发送 Send", 15, Qt::white);
    return s.finish();
}

// Fills the truth in the order title, menu, explorer, tabs, numbered code, status bar. The icons
// and the minimap are painted as plain boxes and add nothing to it.
TextScreen busyCodeEditor(int scale) {
    Scene s("busy code editor", QColor(30, 30, 30), scale);
    s.box(QRect(0, 0, 1920, 30), QColor(50, 50, 52));
    s.text(820, 20, "OCRService.cpp — vistrel — Code", 13, QColor(200, 200, 200));
    s.box(QRect(0, 30, 1920, 26), QColor(60, 60, 62));
    const QStringList menu = {"File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Help"};
    int x = 12;
    for (const QString& item : menu) {
        s.text(x, 48, item, 13, QColor(215, 215, 215));
        // Each entry moves the next by an estimated 8 a character plus a gap of 24: "File" takes
        // 56, so "Edit" starts at 68.
        x += int(item.size()) * 8 + 24;
    }
    s.box(QRect(0, 56, 48, 1000), QColor(51, 51, 51));
    for (int i = 0; i < 5; ++i)
        s.box(QRect(12, 72 + i * 52, 24, 24), QColor(130, 130, 130), 4);
    s.box(QRect(48, 56, 280, 1000), QColor(37, 37, 38));
    s.text(68, 80, "EXPLORER", 11, QColor(180, 180, 180));
    s.text(68, 106, "VISTREL", 12, QColor(220, 220, 220), false, true);
    const QStringList files = {"bench",
                               "resources",
                               "src",
                               "app",
                               "ocr",
                               "OCRLayout.cpp",
                               "OCRService.cpp",
                               "TextRegions.cpp",
                               "TesseractEngine.cpp",
                               "tests",
                               "CMakeLists.txt",
                               "README.md",
                               "Makefile",
                               ".clang-format"};
    // The deeper rows are chosen by position, from "ocr" to "TesseractEngine.cpp". Adding or
    // removing a file above them means moving the bounds 4 and 8 as well.
    for (int i = 0; i < files.size(); ++i)
        s.text(i >= 4 && i <= 8 ? 96 : 80, 134 + i * 24, files[i], 13, QColor(204, 204, 204));
    s.box(QRect(328, 56, 1592, 34), QColor(37, 37, 38));
    const QStringList tabs = {"OCRService.cpp", "TextRegions.cpp", "README.md"};
    for (int i = 0; i < tabs.size(); ++i) {
        // The first tab has the colour of the page, so it looks joined to the code below. Tabs are
        // 188 wide at steps of 190, which leaves a 2 wide gap between them.
        s.box(QRect(328 + i * 190, 56, 188, 34), i == 0 ? QColor(30, 30, 30) : QColor(45, 45, 45));
        s.text(344 + i * 190, 78, tabs[i], 13, i == 0 ? Qt::white : QColor(150, 150, 150));
    }
    // Leading spaces matter twice: they are drawn and recorded with the line, and the minimap
    // reads its indent from them.
    const QStringList code = {
        "#include \"ocr/OCRService.h\"",
        "",
        "namespace OCRService {",
        "namespace {",
        "",
        "// 每个引擎线程只加载一次模型",
        "QThreadPool& enginePool() {",
        "    static QThreadPool pool;",
        "    pool.setMaxThreadCount(4);",
        "    return pool;",
        "}",
        "",
        "struct Batch {",
        "    QList<int> blocks;",
        "    Model model = Model::EnglishFirst;",
        "};",
        "",
        "QList<Batch> makeBatches(const Blocks& blocks) {",
        "    QList<Batch> batches;",
        "    for (const Model model : {English, Chinese}) {",
        "        if (blocks.isEmpty())",
        "            continue;",
        "        batches.append({blocks, model});",
        "    }",
        "    return batches;",
        "}",
        "",
        "} // namespace",
        "",
        "QFuture<OCRResult> recognizeText(const QImage& image) {",
        "    return QtConcurrent::run(recognize, image);",
        "}",
        "",
        "} // namespace OCRService",
    };
    const QColor colours[] = {QColor(197, 134, 192), QColor(106, 153, 85), QColor(86, 156, 214),
                              QColor(212, 212, 212), QColor(220, 220, 170)};
    int row = 0;
    for (int i = 0; i < code.size(); ++i) {
        // The 34 lines end at baseline 972, above the status bar at 1056; there is room for three
        // more before the text reaches the bar.
        const int baseline = 114 + i * 26;
        s.text(350, baseline, QString::number(i + 1), 14, QColor(110, 110, 110), true);
        // A blank line keeps its number but draws no text, so no empty string enters the truth.
        // `row` counts drawn lines only, so a blank line does not use up a colour.
        if (!code[i].isEmpty())
            s.text(410, baseline, code[i], 15, colours[row++ % 5], true);
    }
    // The minimap: coloured strokes, no text.
    s.box(QRect(1800, 90, 110, 960), QColor(34, 34, 34));
    // One stroke stands for one line that has text. "    QList<int> blocks;" has 4 leading spaces
    // and 18 characters after them, so its stroke starts at 1814 and is 36 wide. The cap of 96 is
    // reached at 48 characters and keeps an unindented stroke inside the strip. The size
    // difference equals the indent only because no line ends in spaces.
    for (int i = 0; i < code.size(); ++i)
        if (!code[i].isEmpty())
            s.box(QRect(1806 + (code[i].size() - code[i].trimmed().size()) * 2, 96 + i * 5,
                        std::min<int>(96, int(code[i].trimmed().size()) * 2), 3),
                  colours[i % 5]);
    s.box(QRect(0, 1056, 1920, 24), QColor(0, 122, 204));
    // The whole status line is a single text, so it is one entry in the truth despite the gaps
    // between its parts.
    s.text(12, 1073, "main  Ln 17, Col 5  Spaces: 4  UTF-8  C++  Linux", 12, Qt::white);
    return s.finish();
}

// Places a headline across two columns of text, with a list of links as a third column. The truth
// takes the headline, the left column, the right column and then the list.
TextScreen spanningArticle(int scale) {
    Scene s("article under a spanning headline", Qt::white, scale);
    s.box(QRect(0, 0, 1920, 80), QColor(222, 225, 230));
    s.box(QRect(10, 6, 300, 30), Qt::white, 8);
    s.text(24, 27, "How cities build bike lanes", 12, QColor(40, 40, 40));
    s.box(QRect(110, 44, 1700, 30), Qt::white, 15);
    s.text(130, 65, "https://news.example.com/city/bike-lanes-2026", 13, QColor(70, 70, 70));
    s.text(200, 160, "When the City Council Approved the New Bike Lanes", 36, Qt::black, false,
           true);
    s.text(200, 204, "Five years of data show who rides, where and why the network grew", 20,
           QColor(100, 100, 100));
    s.text(200, 240, "By Maria Lopez · 16 Dec 2026 · 6 min read", 13, QColor(130, 130, 130));
    const QString left = QStringLiteral(
        "When the city council approved the first protected lanes in 2021, only three "
        "percent of trips were made by bike. The plan promised a connected network within "
        "five years, and most of it was built on streets that already carried buses. "
        "Critics said the lanes would stay empty in winter, but counters on the river "
        "bridges recorded 4,200 riders on a cold morning in January. Shops along the new "
        "routes reported steady sales, and delivery vans adapted to loading zones.");
    const QString right = QStringLiteral(
        "Most bike investment has been concentrated in the centre, where short trips are "
        "common and parking is scarce. Suburban districts asked for their share, and the "
        "second phase adds 38 kilometres of lanes that link schools and stations. Safety "
        "figures improved as well: injuries per million trips fell by a third. The next "
        "budget sets aside money for bike parking at every rail station by 2028.");
    // The limit counts characters, not pixels. The columns start 590 apart, about 11 for each of
    // the 52 characters, so a larger limit or font can run the left column into the right one.
    const QStringList leftLines = wrapped(left, 52);
    const QStringList rightLines = wrapped(right, 52);
    // Both columns use the same baselines, so their lines stand level across the gutter. Separate
    // loops put the left column into the truth whole before the right one begins; each wrapped
    // line is an entry of its own.
    for (int i = 0; i < leftLines.size(); ++i)
        s.text(200, 300 + i * 30, leftLines[i], 17, QColor(30, 30, 30));
    for (int i = 0; i < rightLines.size(); ++i)
        s.text(790, 300 + i * 30, rightLines[i], 17, QColor(30, 30, 30));
    // A box 1 wide serves as the rule between the article and the list.
    s.box(QRect(1420, 280, 1, 520), QColor(220, 220, 220));
    s.text(1450, 300, "Most read", 18, Qt::black, false, true);
    // The rank is part of the string here, so number and title form one entry.
    const QStringList popular = {"1  Night buses return in March", "2  Rents rise 4.5% in a year",
                                 "3  New library opens downtown",
                                 "4  Rail strike ends after 9 days",
                                 "5  Snow expected this weekend"};
    for (int i = 0; i < popular.size(); ++i)
        s.text(1450, 344 + i * 40, popular[i], 15, QColor(40, 40, 40));
    return s.finish();
}

// Draws the masthead, navigation and article first and the ranked list last, and the truth follows
// that order.
TextScreen busyChineseNews(int scale) {
    Scene s("Chinese news with ranks", QColor(250, 250, 250), scale);
    s.text(160, 62, "每日新闻 DAILY NEWS", 36, QColor(180, 20, 30), false, true);
    s.box(QRect(0, 84, 1920, 44), QColor(180, 20, 30));
    const QStringList nav = {"首页", "国内", "国际", "财经", "科技", "5G 专题", "体育", "视频"};
    for (int i = 0; i < nav.size(); ++i)
        s.text(160 + i * 130, 114, nav[i], 17, Qt::white);
    s.text(160, 176, "科技 · 独家", 12, QColor(180, 20, 30));
    s.text(160, 220, "国产文字识别技术准确率提升到 98.5%", 30, Qt::black, false, true);
    s.text(160, 256, "2026-12-16 09:30  来源：科技日报  阅读 12,345", 13, QColor(140, 140, 140));
    // Any Chinese character makes Scene::text use the Chinese font for the whole string, so the
    // Latin words and digits in these lines are drawn in it as well.
    const QStringList body = {
        "记者从发布会获悉，新版本在 1920x1080 屏幕截图上的识别速度提高了 37%。",
        "该技术支持中文、English 和数字混排，例如版本号 v2.4.1 和快捷键 Ctrl+Alt+A。",
        "在 5G 网络下，图片无需上传，全部计算在本机完成，内存占用低于 250 MB。",
        "研发团队表示，明年将把识别语言扩展到 12 种，并开放 API 接口。",
        "业内人士认为，这一进展将推动办公软件和浏览器的智能化升级。",
        "目前已有超过 3,000 家企业试用，用户满意度达到 96%。",
    };
    // Lines are not wrapped. From 160 to the panel at 1280 there is room for 62 full-width
    // characters at size 18, and a longer line would run under the panel, which is painted later.
    for (int i = 0; i < body.size(); ++i)
        s.text(160, 310 + i * 40, body[i], 18, QColor(30, 30, 30));
    s.box(QRect(1280, 160, 480, 560), Qt::white, 6, QColor(225, 225, 225));
    s.text(1304, 200, "热榜 排行", 20, Qt::black, false, true);
    const QStringList ranks = {"新能源汽车销量创新高", "冬季流感进入高发期", "高铁新线路今日开通",
                               "手机新品发布会定档",   "房贷利率再次下调",   "冰雪旅游持续升温",
                               "AI 助手进入课堂",      "跨年演唱会门票开售"};
    // The rank is drawn apart from its title, so the truth gets "1" and then the title as two
    // entries on one baseline. The number's x suits a single digit; eight ranks end at y 660,
    // inside the panel's 720.
    for (int i = 0; i < ranks.size(); ++i) {
        s.box(QRect(1304, 226 + i * 58, 28, 28),
              i < 3 ? QColor(230, 60, 40) : QColor(200, 200, 200), 4);
        s.text(1312, 247 + i * 58, QString::number(i + 1), 16, Qt::white, false, true);
        s.text(1348, 247 + i * 58, ranks[i], 16, QColor(40, 40, 40));
    }
    return s.finish();
}

// Layers the window, its title bar and the side panel before their texts, since later boxes cover
// earlier ones. The truth runs through the title, the side panel, the options from top to bottom
// and the two buttons.
TextScreen busySettings(int scale) {
    Scene s("settings with check boxes", QColor(240, 240, 242), scale);
    s.box(QRect(200, 60, 1520, 960), Qt::white, 10, QColor(205, 205, 210));
    s.box(QRect(200, 60, 1520, 40), QColor(232, 232, 235), 10);
    s.text(900, 86, "设置 Settings", 14, QColor(60, 60, 60), false, true);
    s.box(QRect(200, 100, 300, 920), QColor(246, 246, 248));
    const QStringList pages = {"通用 General", "截图 Capture",   "快捷键 Shortcuts",
                               "文字识别 OCR", "录制 Recording", "关于 About"};
    for (int i = 0; i < pages.size(); ++i) {
        // The selected page is the one whose heading and options fill the right side, so this
        // index and those texts belong together.
        if (i == 3)
            s.box(QRect(212, 120 + i * 48, 276, 40), QColor(0, 110, 230), 6);
        s.text(236, 146 + i * 48, pages[i], 15, i == 3 ? Qt::white : QColor(40, 40, 40));
    }
    s.text(540, 150, "文字识别", 24, Qt::black, false, true);
    s.text(540, 180, "Recognition runs on this computer; nothing is uploaded.", 13,
           QColor(130, 130, 135));
    const QStringList checks = {"识别后自动复制 Copy after recognition",
                                "保留换行 Keep line breaks", "Show translation beside each line",
                                "识别竖排文字"};
    // Even rows are checked, giving two of each state. The state is visible only in the picture;
    // the truth holds just the label.
    for (int i = 0; i < checks.size(); ++i) {
        checkBox(s, 540, 220 + i * 44, i % 2 == 0);
        s.text(572, 235 + i * 44, checks[i], 15, Qt::black);
    }
    s.text(540, 430, "识别语言", 15, Qt::black);
    // A box 34 high at y 408 puts its value on baseline 408 + 17 + 6 = 431, level with the label
    // at 430. The rows below keep the same offset of 22 between the box's top and the label's
    // baseline.
    dropDown(s, QRect(760, 408, 300, 34), "简体中文 + English");
    s.text(540, 490, "翻译引擎 Translation engine", 15, Qt::black);
    dropDown(s, QRect(760, 468, 300, 34), "DeepL (API v2)");
    s.text(540, 550, "快捷键", 15, Qt::black);
    // The shortcut field has no arrow, so it is drawn as a box and a text instead of with
    // dropDown(); the text is placed by hand to match.
    s.box(QRect(760, 528, 200, 34), QColor(248, 248, 250), 6, QColor(190, 190, 196));
    s.text(778, 551, "Ctrl+Alt+O", 15, Qt::black);
    s.text(540, 612, "最大图片 Largest image", 15, Qt::black);
    s.text(760, 612, "16384 x 8192 px, 512 MB", 15, QColor(80, 80, 85));
    toggle(s, 540, 650, true);
    s.text(610, 672, "在后台保持引擎 Keep engines loaded (30 s)", 15, Qt::black);
    s.text(540, 980, "版本 3.2.1 (build 4567)", 12, QColor(150, 150, 155));
    // Each button is painted before its caption, which the fill would otherwise hide.
    s.box(QRect(1420, 950, 120, 40), QColor(235, 235, 238), 8, QColor(190, 190, 196));
    s.text(1452, 976, "取消", 15, Qt::black);
    s.box(QRect(1560, 950, 130, 40), QColor(0, 110, 230), 8);
    s.text(1590, 976, "Apply", 15, Qt::white);
    return s.finish();
}

} // namespace

// The elements of a braced list are evaluated from left to right, so the screens are drawn and
// returned in this order. Each has a Scene of its own and shares no painter state with the next.
QList<TextScreen> busyTextScreens(int scale) {
    return {busyChat(scale), busyCodeEditor(scale), spanningArticle(scale), busyChineseNews(scale),
            busySettings(scale)};
}

} // namespace TextScreenDrawing
