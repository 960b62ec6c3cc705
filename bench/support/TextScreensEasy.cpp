// Screens with one or two panels and plain layouts, as the first screens of the bench.
#include "support/TextScreenDrawing.h"

namespace TextScreenDrawing {
namespace {

// Records the contact list first and then the conversation from top to bottom, whichever side a
// message stands on.
TextScreen chat(int scale) {
    Scene s("chat window", QColor(245, 245, 245), scale);
    s.box(QRect(0, 0, 320, 1080), QColor(230, 230, 232));
    const QStringList contacts = {"产品讨论组", "Alice Chen",   "设计团队", "Weekly Sync",
                                  "张伟",       "Support Desk", "家人群",   "Travel Plans"};
    for (int i = 0; i < contacts.size(); ++i) {
        s.box(QRect(20, 30 + i * 80, 44, 44), QColor(90 + i * 20, 140, 220 - i * 15), 8);
        s.text(80, 60 + i * 80, contacts[i], 17, Qt::black, false, true);
        // The preview is cut before it is drawn, so the truth holds exactly what is visible: for i
        // = 1 that is "Screenshots ar", ending inside a word.
        s.text(80, 84 + i * 80, pick(i % 2 ? kEnglish : kChinese, i).left(14), 13,
               QColor(120, 120, 120));
    }
    s.text(360, 50, "产品讨论组 (12)", 20, Qt::black, false, true);
    int y = 110;
    for (int i = 0; i < 9; ++i) {
        // Sides repeat every three messages and languages every two, so both sides get both
        // languages: own messages 1 and 7 are English and 4 is Chinese.
        const bool mine = i % 3 == 1;
        const QString message = pick(i % 2 ? kEnglish : kChinese, i + 3);
        // At i = 7 the pool wraps to its first sentence, 64 characters long: 64 * 9 + 40 = 616,
        // and the bubble starts at 1880 - 616 = 1264. The factors must suit the font size 16 used
        // below, because nothing is measured.
        const int width = message.size() * (i % 2 ? 9 : 17) + 40;
        const int x = mine ? 1880 - width : 420;
        s.box(QRect(x, y, width, 48), mine ? QColor(0, 122, 255) : Qt::white, 14);
        s.text(x + 20, y + 31, message, 16, mine ? Qt::white : Qt::black);
        y += 96;
    }
    return s.finish();
}

// Records the file list first and then a line number and its code in turn, as two entries for each
// line.
TextScreen codeEditor(int scale) {
    Scene s("dark code editor", QColor(30, 30, 30), scale);
    s.box(QRect(0, 0, 260, 1080), QColor(37, 37, 38));
    const QStringList files = {"src",   "main.cpp",  "recognizer.cpp", "layout.h",
                               "tests", "README.md", "CMakeLists.txt", "settings.json"};
    for (int i = 0; i < files.size(); ++i)
        s.text(24, 40 + i * 28, files[i], 14, QColor(204, 204, 204));
    const QStringList code = {
        "#include <vector>",
        "// 把识别结果按列排序",
        "int countWords(const std::vector<Word>& words) {",
        "    int total = 0;",
        "    for (const Word& word : words) {",
        "        if (word.confidence > 0.5) total += 1;",
        "    }",
        "    return total;",
        "}",
        "std::string greeting = \"Hello, world\";",
        "auto result = recognize(image, \"chi_sim+eng\");",
        "// TODO: 处理空白图片",
        "printf(\"found %d lines\\n\", result.size());",
    };
    const QColor colours[] = {QColor(197, 134, 192), QColor(106, 153, 85), QColor(86, 156, 214),
                              QColor(212, 212, 212), QColor(220, 220, 170)};
    // Colours go by line and not by token, so a line has a single colour. There is no test for
    // blank lines, so one added to `code` would put an empty entry into the truth.
    for (int i = 0; i < code.size(); ++i) {
        s.text(290, 60 + i * 30, QString::number(i + 1), 14, QColor(133, 133, 133), true);
        s.text(350, 60 + i * 30, code[i], 15, colours[i % 5], true);
    }
    return s.finish();
}

// Draws eight settings, each with a label, a grey caption and a control at the right; the truth
// takes them row by row.
TextScreen settingsDialog(int scale) {
    Scene s("settings dialog", QColor(236, 236, 236), scale);
    s.box(QRect(360, 80, 1200, 920), Qt::white, 12, QColor(200, 200, 200));
    s.text(400, 140, "偏好设置 Preferences", 24, Qt::black, false, true);
    const QStringList labels = {
        "开机时自动启动", "Play capture sound", "截图后复制到剪贴板", "Show notifications",
        "保存时同时复制", "Hide desktop icons", "自动检查更新",       "Send anonymous statistics"};
    for (int i = 0; i < labels.size(); ++i) {
        const int y = 200 + i * 90;
        s.text(400, y + 22, labels[i], 17, Qt::black);
        // Captions are cut to 30 characters first, so the cut text is what gets recorded.
        s.text(400, y + 48, pick(i % 2 ? kEnglish : kChinese, i).left(30), 13,
               QColor(128, 128, 128));
        // Rows 2 and 5 get a drop-down and the others a switch. The parity of i also picks the
        // value: row 2 shows "每次询问" and row 5 "PNG image". Of the switches, rows 0, 4 and 6 are
        // on.
        if (i % 3 == 2) {
            s.box(QRect(1300, y, 220, 34), QColor(250, 250, 250), 6, QColor(190, 190, 190));
            s.text(1314, y + 24, i % 2 ? "PNG image" : "每次询问", 15, Qt::black);
            // The arrow is drawn with lines, so only the value of the box enters the truth.
            s.painter().setPen(QPen(Qt::black, 2));
            s.painter().drawLine(1495, y + 13, 1502, y + 20);
            s.painter().drawLine(1502, y + 20, 1509, y + 13);
        } else {
            toggle(s, 1460, y, i % 2 == 0);
        }
    }
    return s.finish();
}

TextScreen twoColumnArticle(int scale) {
    Scene s("two-column article", Qt::white, scale);
    s.text(120, 90, "How Screen Text Recognition Works", 28, Qt::black, false, true);
    s.text(120, 130, "A short guide to columns, lines and reading order", 18, QColor(90, 90, 90));
    // The column is the outer loop, so the truth holds the left column whole before the right;
    // swapping the loops would record the lines in pairs across the gutter. The shift of 5 in a
    // pool of ten keeps level lines from showing the same sentence.
    for (int column = 0; column < 2; ++column)
        for (int line = 0; line < 24; ++line)
            s.text(120 + column * 880, 200 + line * 34, pick(kEnglish, line + column * 5), 16,
                   QColor(40, 40, 40));
    return s.finish();
}

// Draws and records the table cell by cell, from left to right and then down.
TextScreen table(int scale) {
    Scene s("table", Qt::white, scale);
    const QStringList header = {"编号", "Product", "数量", "Price", "Status"};
    const QStringList products = {"Keyboard",     "显示器",   "Mouse",      "耳机",
                                  "Webcam",       "扩展坞",   "USB Cable",  "路由器",
                                  "Laptop Stand", "移动硬盘", "Microphone", "打印机"};
    const QStringList states = {"已发货", "Pending", "已签收", "Cancelled"};
    // The widths add up to 1360, the width of the header's fill; change them together. There must
    // be one for each header cell.
    const int widths[] = {160, 420, 200, 260, 320};
    const int left = 200;
    // Row 0 is the header, so the loop runs one past the number of products and the product is
    // read at row - 1.
    for (int row = 0; row <= products.size(); ++row) {
        int x = left;
        const int y = 100 + row * 64;
        // The fill comes before the cells, which would otherwise lose their borders and texts
        // beneath it.
        if (row == 0)
            s.box(QRect(left, y, 1360, 64), QColor(242, 242, 247));
        for (int c = 0; c < 5; ++c) {
            // Pen and brush are set again for each cell: text() leaves its black pen behind, and
            // box() leaves a brush that would fill the cell.
            s.painter().setPen(QColor(210, 210, 215));
            s.painter().setBrush(Qt::NoBrush);
            s.painter().drawRect(QRect(x, y, widths[c], 64));
            // Row 1 comes out as 1007, "Keyboard", 1 * 3 % 17 + 1 = 4, "32.07" and "Pending". The
            // cents are padded to two digits, so 7 becomes "07"; quantities stay between 1 and 17.
            QString cell;
            if (row == 0)
                cell = header[c];
            else if (c == 0)
                cell = QString::number(1000 + row * 7);
            else if (c == 1)
                cell = products[row - 1];
            else if (c == 2)
                cell = QString::number(row * 3 % 17 + 1);
            else if (c == 3)
                cell = QStringLiteral("%1.%2")
                           .arg(19 + row * 13)
                           .arg(row * 7 % 100, 2, 10, QLatin1Char('0'));
            else
                cell = states[row % states.size()];
            s.text(x + 16, y + 40, cell, row == 0 ? 18 : 16, Qt::black, false, row == 0);
            x += widths[c];
        }
    }
    return s.finish();
}

// Sets a long article beside a narrower column of headlines, recorded one after the other.
TextScreen chineseNews(int scale) {
    Scene s("Chinese news page", Qt::white, scale);
    s.box(QRect(0, 0, 1920, 70), QColor(200, 16, 46));
    const QStringList nav = {"首页", "国内", "国际", "财经", "科技", "体育", "娱乐", "健康"};
    for (int i = 0; i < nav.size(); ++i)
        s.text(160 + i * 120, 46, nav[i], 20, Qt::white, false, true);
    s.text(160, 150, "科技公司发布新一代文字识别技术", 28, Qt::black, false, true);
    s.text(160, 190, "2026年12月16日 来源：本报记者", 14, QColor(128, 128, 128));
    // Twenty lines from ten sentences show each sentence twice, so a comparison with the truth has
    // to allow for repeated entries.
    for (int i = 0; i < 20; ++i)
        s.text(160, 250 + i * 36, pick(kChinese, i), 18, QColor(30, 30, 30));
    s.text(1300, 150, "热门新闻", 20, Qt::black, false, true);
    // Starting four sentences later keeps each headline different from the article line with the
    // same index. The cut to 16 characters is made before drawing and so applies to the truth too.
    for (int i = 0; i < 14; ++i)
        s.text(1300, 200 + i * 40, pick(kChinese, i + 4).left(16), 15, QColor(40, 40, 120));
    return s.finish();
}

// Each line is one entry, with the runs of spaces that align its columns kept.
TextScreen terminal(int scale) {
    Scene s("terminal", QColor(12, 12, 12), scale);
    const QStringList lines = {
        "user@host:~/vistrel$ git status",
        "On branch main, your branch is up to date.",
        "user@host:~/vistrel$ ls -la build",
        "drwxr-xr-x  5 user user  4096 Dec 16 10:12 release",
        "drwxr-xr-x  7 user user  4096 Dec 16 10:30 test",
        "user@host:~/vistrel$ make test",
        "100% tests passed, 0 tests failed out of 112",
        "Total Test time (real) = 84.21 sec",
        "user@host:~/vistrel$ echo 构建完成",
        "构建完成",
        "user@host:~/vistrel$ df -h /home",
        "Filesystem      Size  Used Avail Use% Mounted on",
        "/dev/nvme0n1p3  468G  201G  244G  46% /home",
        "user@host:~/vistrel$ python3 -c 'print(6 * 7)'",
        "42",
    };
    // The colour follows the parity of the row, not whether the line is a prompt or output. The
    // monospaced font is asked for in the Chinese lines as well, since Scene::text tests `mono`
    // first.
    for (int i = 0; i < lines.size(); ++i)
        s.text(20, 40 + i * 24, lines[i], 15, i % 2 ? QColor(230, 230, 230) : QColor(80, 220, 100),
               true);
    return s.finish();
}

// Shows large, widely spaced text on a dark page, with a footer on an orange band that is painted
// before it.
TextScreen slide(int scale) {
    Scene s("slide", QColor(22, 44, 92), scale);
    s.box(QRect(0, 960, 1920, 120), QColor(240, 160, 40));
    s.text(160, 180, "2026 年度产品路线图 Product Roadmap", 28, Qt::white, false, true);
    const QStringList bullets = {"第一季度：完成文字识别与翻译", "Q2: recording with system sound",
                                 "第三季度：隐私检查覆盖更多证件", "Q4: pins library and sharing",
                                 "全年目标：月活跃用户翻一番"};
    for (int i = 0; i < bullets.size(); ++i) {
        // The dots are painted shapes, so the truth holds the sentences without a bullet sign. The
        // pen has to be cleared in each pass, because text() leaves its colour there and the next
        // dot would get an outline.
        s.painter().setPen(Qt::NoPen);
        s.painter().setBrush(QColor(240, 160, 40));
        // The centre lies 9 above the text's baseline, which sets the dot beside the middle of the
        // letters.
        s.painter().drawEllipse(QPoint(178, 291 + i * 110), 6, 6);
        s.text(200, 300 + i * 110, bullets[i], 26, QColor(235, 240, 255));
    }
    s.text(160, 1030, "Vistrel Team  |  内部资料", 20, QColor(20, 20, 20), false, true);
    return s.finish();
}

} // namespace

// The list fixes the order of the screens, and `scale` reaches each of them unchanged.
QList<TextScreen> easyTextScreens(int scale) {
    return {chat(scale),  codeEditor(scale),  settingsDialog(scale), twoColumnArticle(scale),
            table(scale), chineseNews(scale), terminal(scale),       slide(scale)};
}

} // namespace TextScreenDrawing
