#include "RenderedText.h"

#include <QPainter>
#include <QTest>

namespace {

struct Message {
    QString sender; // empty for the user's own messages, drawn on the right without a name
    QString text;
};

struct ChatLook {
    QColor page;
    QColor others;
    QColor own;
    QColor name;
};

// A group chat as desktop messengers draw it, in points, `scale` device pixels to the point:
// a title bar, then per message an avatar, a small grey name and a bubble under it; the
// user's own messages on the right in a coloured bubble.
QImage chatScreen(const QList<Message>& messages, const ChatLook& look, int scale) {
    QImage image(QSize(1920, 1080) * scale, QImage::Format_RGB32);
    image.fill(look.page);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const auto box = [&](QRect rect, QColor fill, int radius) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, radius, radius);
    };
    const auto text = [&](QPoint baseline, const QString& what, int size, QColor colour) {
        painter.setFont(fontFor(what, size));
        painter.setPen(colour);
        painter.drawText(baseline, what);
    };
    box(QRect(0, 0, 1920, 56), look.page.lighter(104), 0);
    text({900, 36}, QStringLiteral("项目周会 (8)"), 17, Qt::black);
    int y = 90;
    for (const Message& m : messages) {
        const bool chinese = m.text.front().unicode() >= 0x2E80;
        const int width = int(m.text.size()) * (chinese ? 16 : 9) + 32;
        if (m.sender.isEmpty()) {
            box(QRect(1840, y, 40, 40), QColor(230, 150, 90), 6);
            box(QRect(1824 - width, y, width, 40), look.own, 6);
            text({1840 - width, y + 26}, m.text, 15, Qt::black);
            y += 72;
            continue;
        }
        box(QRect(40, y, 40, 40), QColor(120, 160, 210), 6);
        text({96, y + 12}, m.sender, 12, look.name);
        box(QRect(96, y + 20, width, 40), look.others, 6);
        text({112, y + 46}, m.text, 15, Qt::black);
        y += 96;
    }
    return image;
}

} // namespace

// A chat's white bubbles stand out from its grey page by less than a letter's stroke: what is
// in them, the first message of the screen included, comes back whole, and so do the senders'
// names over them.
class OCRChatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyMessageRead_data() {
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<ChatLook>("look");
        QTest::addColumn<int>("scale");
        const QList<Message> group = {
            {"王芳", "大家好，周会改到周四上午 10:15。"},
            {"Tom Baker", "OK, we will book room 5G-12 for us."},
            {"李娜", "我把上周的数据放在共享文件夹了，增长3.7%。"},
            {"", "好的，我周四上午有空。"},
            {"王芳", "收到，谢谢！"},
            {"Tom Baker", "The build with the fix is v2.4.1, please test it."},
        };
        const QList<Message> short_ = {
            {"王芳", "大家好"},
            {"李娜", "收到，谢谢！"},
            {"", "好"},
            {"王芳", "明天见"},
        };
        const ChatLook grey{QColor(237, 237, 237), Qt::white, QColor(149, 236, 105),
                            QColor(140, 140, 140)};
        const ChatLook light{QColor(245, 245, 247), Qt::white, QColor(169, 234, 122),
                             QColor(150, 150, 150)};
        for (const int scale : {1, 2}) {
            const char* screen = scale == 1 ? "1080p" : "4K";
            QTest::addRow("group chat on grey, %s", screen) << group << grey << scale;
            QTest::addRow("short messages on grey, %s", screen) << short_ << grey << scale;
            QTest::addRow("group chat on light grey, %s", screen) << group << light << scale;
        }
    }

    void everyMessageRead() {
        QFETCH(QList<Message>, messages);
        QFETCH(ChatLook, look);
        QFETCH(int, scale);
        const QStringList read = lineTexts(recognize(chatScreen(messages, look, scale)));
        QStringList expected;
        for (const Message& m : messages) {
            if (!m.sender.isEmpty())
                expected.append(m.sender);
            expected.append(m.text);
        }
        // A lost or mangled line is what this is about, not the engine's odd misread
        // character in a long one, nor its half-width "!" for a full-width one.
        const auto folded = [](const QString& text) {
            return text.normalized(QString::NormalizationForm_KC).remove(u' ');
        };
        for (const QString& line : expected) {
            const qsizetype edits = line.size() / 6;
            const QString wanted = folded(line);
            QVERIFY2(
                std::any_of(read.begin(), read.end(),
                            [&](const QString& text) {
                                return editDistance(folded(text), wanted) <= edits;
                            }),
                qPrintable(line + QStringLiteral(" not in ") + read.join(QStringLiteral(" | "))));
        }
    }
};

Q_DECLARE_METATYPE(QList<Message>)
Q_DECLARE_METATYPE(ChatLook)

QTEST_MAIN(OCRChatTest)
#include "tst_ocr_chat.moc"
