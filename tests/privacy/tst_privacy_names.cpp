// The names a privacy check finds on screenshots drawn as a desktop shows them.
#include "privacy/PrivacyScanner.h"
#include "privacy/TextCells.h"
#include "support/PeopleScreens.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

using Kind = PrivacyFinding::Kind;

namespace {

const QList<PeopleScreen>& screens() {
    static const QList<PeopleScreen> drawn = peopleScreens();
    return drawn;
}

QStringList namesFoundIn(const QImage& image) {
    const PrivacyScanner::ScanResult result = PrivacyScanner::scan(image);
    if (!result.textError.isEmpty())
        qWarning() << result.textError;
    QStringList found;
    for (const PrivacyFinding& finding : result.findings) {
        if (finding.kind == Kind::name)
            found.append(finding.value);
    }
    return found;
}

enum class AvatarStyle { RoundFigure, SquareFigure, Photo };

// An avatar as chat and contact programs draw one: a contact's photo, or for a contact without
// one the light figure on a coloured ground.
void drawAvatar(QPainter& painter, const QRect& place, AvatarStyle style, int index) {
    QPainterPath outline;
    if (style == AvatarStyle::RoundFigure)
        outline.addEllipse(place);
    else
        outline.addRoundedRect(place, place.width() / 8.0, place.width() / 8.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
    if (style == AvatarStyle::Photo) {
        const QImage photo(
            QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png"));
        QVERIFY(!photo.isNull());
        const QImage head = photo.copy(150, 40, 220, 220);
        painter.drawImage(place, index % 2 ? head.mirrored(true, false) : head);
    } else {
        static const QList<QColor> grounds{QColor(72, 133, 237), QColor(240, 150, 60),
                                           QColor(90, 170, 110), QColor(180, 90, 160)};
        drawAvatarFigure(painter, place, grounds[index % grounds.size()],
                         QColor(255, 255, 255, 190));
    }
    painter.restore();
}

void drawText(QPainter& painter, QPoint baseline, const QString& text, int pixelSize,
              QColor colour = QColor(25, 25, 25)) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

// A conversation list: avatar, the sender's name beside it with the time of the last message
// at the row's end, and the message under the name.
QImage chatList(const QStringList& names, int avatarSide, AvatarStyle style) {
    const QStringList messages{QStringLiteral("周报已经发到群里了"), QStringLiteral("谢谢！"),
                               QStringLiteral("[语音]"),
                               QStringLiteral("好的，下午的会推迟半小时")};
    const QStringList times{QStringLiteral("11:02"), QStringLiteral("昨天"),
                            QStringLiteral("星期一"), QStringLiteral("5/20")};
    const int step = avatarSide + 24;
    const int nameSize = avatarSide >= 80 ? 20 : 16;
    QImage image(900, 60 + step * int(names.size()), QImage::Format_RGB32);
    image.fill(QColor(246, 246, 246));
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        const int top = 30 + i * step;
        drawAvatar(painter, QRect(20, top, avatarSide, avatarSide), style, i);
        const int left = 20 + avatarSide + 14;
        drawText(painter, QPoint(left, top + nameSize + 2), names[i], nameSize);
        drawText(painter, QPoint(560, top + nameSize), times[i % times.size()], 12,
                 QColor(150, 150, 150));
        drawText(painter, QPoint(left, top + avatarSide - 4), messages[i % messages.size()],
                 nameSize - 3, QColor(140, 140, 140));
    }
    return image;
}

// Contacts with their avatars, names and mobile numbers in rows.
QImage contactList(const QStringList& names, int avatarSide) {
    const int step = avatarSide + 20;
    QImage image(800, 40 + step * int(names.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        const int top = 20 + i * step;
        drawAvatar(painter, QRect(24, top, avatarSide, avatarSide),
                   i % 2 ? AvatarStyle::Photo : AvatarStyle::RoundFigure, i);
        const int baseline = top + avatarSide / 2 + 6;
        drawText(painter, QPoint(24 + avatarSide + 16, baseline), names[i], 16);
        drawText(painter, QPoint(420, baseline),
                 QStringLiteral("1%1 5%2%2%2 80%3%3").arg(37 + i).arg(i + 2).arg(i), 16,
                 QColor(90, 90, 90));
    }
    return image;
}

// Form lines whose person is shown by avatar and name after the label.
QImage formLines(const QStringList& names, int avatarSide) {
    const QStringList labels{QStringLiteral("审批人："), QStringLiteral("负责人："),
                             QStringLiteral("申请人：")};
    const int step = avatarSide + 26;
    QImage image(900, 40 + step * int(names.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    for (int i = 0; i < names.size(); ++i) {
        const int top = 20 + i * step;
        const int baseline = top + avatarSide / 2 + 6;
        const QString label = labels[i % labels.size()];
        drawText(painter, QPoint(30, baseline), label, 15, QColor(100, 100, 100));
        const int avatarLeft = 30 + metrics.horizontalAdvance(label) + 8;
        drawAvatar(painter, QRect(avatarLeft, top, avatarSide, avatarSide),
                   AvatarStyle::SquareFigure, i);
        drawText(painter, QPoint(avatarLeft + avatarSide + 10, baseline), names[i], 15);
        drawText(painter, QPoint(560, baseline), QStringLiteral("已同意"), 15, QColor(60, 150, 60));
    }
    return image;
}

// Names alone in the first column of a table under its header, beside their departments.
QImage nameColumn(const QStringList& names) {
    QImage image(600, 84 + 44 * int(names.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawText(painter, QPoint(40, 40), QStringLiteral("姓名"), 14, QColor(90, 90, 90));
    drawText(painter, QPoint(240, 40), QStringLiteral("部门"), 14, QColor(90, 90, 90));
    for (int r = 0; r < names.size(); ++r) {
        const int baseline = 84 + r * 44;
        drawText(painter, QPoint(40, baseline), names[r], 15);
        drawText(painter, QPoint(240, baseline), QStringLiteral("研发部"), 15);
    }
    return image;
}

} // namespace

class TestPrivacyNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names as chats, forms and contact lists show them, read as the OCR window reads them and
    // judged by where they stand; words of menus and lists shaped like names stay unflagged.
    void findsTheNamesAScreenShows_data() {
        QTest::addColumn<int>("screen");
        for (qsizetype i = 0; i < screens().size(); ++i)
            QTest::newRow(qPrintable(screens()[i].title)) << int(i);
    }
    void findsTheNamesAScreenShows() {
        QFETCH(int, screen);
        const PeopleScreen& shown = screens()[screen];
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(shown.image);
        QVERIFY2(result.textError.isEmpty(), qPrintable(result.textError));
        QStringList found;
        for (const PrivacyFinding& finding : result.findings) {
            if (finding.kind == Kind::name)
                found.append(finding.value);
        }
        QStringList missing;
        for (const QString& name : shown.names) {
            if (!found.contains(name))
                missing.append(name);
        }
        QStringList wrong;
        for (const QString& name : found) {
            if (!shown.names.contains(name))
                wrong.append(name);
        }
        // Recognition at interface sizes misreads a name now and then (beside an avatar most of
        // all); more than a third of them is a fault.
        QVERIFY2(
            3 * missing.size() <= shown.names.size(),
            qPrintable(
                QStringLiteral("missed %1; found %2").arg(missing.join(u' '), found.join(u' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("no names: %1").arg(wrong.join(u' '))));
    }

    // An avatar beside a name is no part of it: read with it, it turned into characters glued
    // to the name ("闪刘达"), or the name vanished into one tall line with the message below.
    // Names of rows the lists have never seen, beside avatars of every usual size and kind, and
    // the names of lines the engine misread away from avatars.
    void findsEveryName_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QStringList>("names");
        const QStringList chat{QStringLiteral("韩立新"), QStringLiteral("邓启"),
                               QStringLiteral("蒋一鸣"), QStringLiteral("郑凯达")};
        QTest::newRow("chat list, 40 px round figures")
            << chatList(chat, 40, AvatarStyle::RoundFigure) << chat;
        QTest::newRow("chat list, 64 px photos") << chatList(chat, 64, AvatarStyle::Photo) << chat;
        QTest::newRow("chat list, 96 px square figures")
            << chatList(chat, 96, AvatarStyle::SquareFigure) << chat;
        const QStringList contacts{QStringLiteral("冯晓宇"), QStringLiteral("段子涵"),
                                   QStringLiteral("程达"), QStringLiteral("魏东")};
        QTest::newRow("contact list, 48 px") << contactList(contacts, 48) << contacts;
        const QStringList people{QStringLiteral("韦嘉怡"), QStringLiteral("潘成"),
                                 QStringLiteral("崔文启")};
        QTest::newRow("form lines, 40 px") << formLines(people, 40) << people;
        // Every name of the screens a check is measured on: a form line parted by bars was
        // read as Latin text ("EF" for "王芳"), for the bars reach below the characters; a name
        // in a table read with a character before it the screen does not show ("有周达"); a
        // name beside a phone number read as nothing.
        for (qsizetype i = 1; i <= 3; ++i)
            QTest::newRow(qPrintable(screens()[i].title))
                << screens()[i].image << screens()[i].names;
        // Read as nothing at the size the engine enlarges 15 px text to.
        const QStringList column{QStringLiteral("徐达"), QStringLiteral("周达")};
        QTest::newRow("names alone in a column") << nameColumn(column) << column;
    }
    void findsEveryName() {
        QFETCH(QImage, image);
        QFETCH(QStringList, names);
        const QStringList found = namesFoundIn(image);
        QStringList missing;
        for (const QString& name : names) {
            if (!found.contains(name))
                missing.append(name);
        }
        QStringList wrong;
        for (const QString& name : found) {
            if (!names.contains(name))
                wrong.append(name);
        }
        QVERIFY2(
            missing.isEmpty(),
            qPrintable(
                QStringLiteral("missed %1; found %2").arg(missing.join(u' '), found.join(u' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("no names: %1").arg(wrong.join(u' '))));
    }

    // A character the engine read half over the next one, where the run's ink has no room for
    // it, is none; characters whose boxes the engine drew ragged but that fill their width are.
    void dropsOnlyCharactersWithoutRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QRectF>>("boxes");
        QTest::addColumn<QString>("kept");
        const auto box = [](double left, double width) { return QRectF(left, 100, width, 15); };
        QTest::newRow("character before a name")
            << QStringLiteral("有周达")
            << QList{box(340.7, 12.3), box(347.1, 12.8), box(355.6, 13.3)}
            << QStringLiteral("周达");
        QTest::newRow("name of three characters")
            << QStringLiteral("王小明") << QList{box(0, 14), box(15, 14), box(30, 14)}
            << QStringLiteral("王小明");
        QTest::newRow("overlapping boxes with room for all")
            << QStringLiteral("黄金宝") << QList{box(0, 14), box(8, 14), box(30, 14)}
            << QStringLiteral("黄金宝");
        QTest::newRow("Latin letter before a name")
            << QStringLiteral("A周达") << QList{box(0, 8), box(4, 13), box(18, 13)}
            << QStringLiteral("A周达");
    }
    void dropsOnlyCharactersWithoutRoom() {
        QFETCH(QString, text);
        QFETCH(QList<QRectF>, boxes);
        QFETCH(QString, kept);
        QRectF rect;
        for (const QRectF& box : boxes)
            rect |= box;
        const RecognisedLine read{text, rect, boxes, 0.8F};
        const RecognisedLine line = PrivacyScanner::withoutStrayLeads(read);
        QCOMPARE(line.text, kept);
        QCOMPARE(line.characterBoxes.size(), kept.size());
        QCOMPARE(line.boxOf(0, line.text.size()).right(), rect.right());
    }
};

QTEST_MAIN(TestPrivacyNames)
#include "tst_privacy_names.moc"
