// The pictures a privacy check paints over before reading the text: avatars and photos, but
// never text, however large or bold, nor the wide shapes text stands on.
#include "ocr/TextRegions.h"
#include "privacy/PictureAreas.h"
#include "support/PeopleScreens.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {

using Draw = std::function<void(QPainter&)>;

QImage drawn(const Draw& draw, QSize size = {400, 200}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(247, 247, 247));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

void figure(QPainter& painter, const QRect& place, const QColor& ground, bool round) {
    QPainterPath outline;
    if (round)
        outline.addEllipse(place);
    else
        outline.addRoundedRect(place, place.width() / 8.0, place.width() / 8.0);
    painter.save();
    painter.setClipPath(outline);
    drawAvatarFigure(painter, place, ground, Qt::white);
    painter.restore();
}

void text(QPainter& painter, QPoint baseline, const QString& line, int pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(baseline, line);
}

} // namespace

class TestPictureAreas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsPicturesOnly_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QList<QRect>>("pictures");
        const QRect small(30, 40, 40, 40);
        QTest::newRow("40 px round avatar, white figure")
            << drawn([&](QPainter& p) { figure(p, small, QColor(72, 133, 237), true); })
            << QList<QRect>{small};
        const QRect large(30, 40, 96, 96);
        QTest::newRow("96 px square avatar")
            << drawn([&](QPainter& p) { figure(p, large, QColor(240, 150, 60), false); })
            << QList<QRect>{large};
        // A photo: shades all over, many of them close to the page's.
        QTest::newRow("64 px photo") << drawn([](QPainter& p) {
            QLinearGradient shades(QPointF(30, 40), QPointF(94, 104));
            shades.setColorAt(0, QColor(250, 240, 230));
            shades.setColorAt(0.5, QColor(120, 90, 70));
            shades.setColorAt(1, QColor(40, 60, 110));
            p.fillRect(QRect(30, 40, 64, 64), shades);
        }) << QList<QRect>{QRect(30, 40, 64, 64)};
        QTest::newRow("avatar beside its name") << drawn([&](QPainter& p) {
            figure(p, small, QColor(90, 170, 110), false);
            text(p, QPoint(84, 66), QStringLiteral("韩立新"), 16, false);
        }) << QList<QRect>{small};
        // Characters with closed counters ("口", "国") at heading sizes, bold: their counters
        // are the page's shade and their strokes thin beside a picture's body.
        QTest::newRow("large bold characters") << drawn([](QPainter& p) {
            text(p, QPoint(20, 120), QStringLiteral("口国回图"), 72, true);
        }) << QList<QRect>{};
        QTest::newRow("button wider than tall") << drawn([](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(7, 193, 96));
            p.drawRoundedRect(QRect(30, 40, 110, 40), 6, 6);
            text(p, QPoint(68, 66), QStringLiteral("发送"), 15, false);
        }) << QList<QRect>{};
        QTest::newRow("panel larger than any avatar") << drawn([](QPainter& p) {
            p.fillRect(QRect(30, 20, 200, 160), Qt::white);
            text(p, QPoint(50, 60), QStringLiteral("李娜"), 15, false);
        }) << QList<QRect>{};
    }
    void findsPicturesOnly() {
        QFETCH(QImage, image);
        QFETCH(QList<QRect>, pictures);
        const QList<PrivacyScanner::PictureArea> found =
            PrivacyScanner::pictureAreas(flattenedGrey(image));
        QCOMPARE(found.size(), pictures.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            // The picture with its smoothed rim, and no more than a pixel or two beside it.
            QVERIFY2(found[i].rect.contains(pictures[i]) &&
                         pictures[i].adjusted(-3, -3, 3, 3).contains(found[i].rect),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(found[i].rect.x())
                                    .arg(found[i].rect.y())
                                    .arg(found[i].rect.width())
                                    .arg(found[i].rect.height())));
            QCOMPARE(found[i].surround, 247);
        }
    }

    // A 4K screen is looked at reduced, and its pictures come back in its own pixels.
    void findsPicturesOfALargeScreen() {
        const QRect avatar(400, 300, 88, 88);
        const QImage image = drawn(
            [&](QPainter& p) { figure(p, avatar, QColor(180, 90, 160), true); }, {3840, 2160});
        const QList<PrivacyScanner::PictureArea> found =
            PrivacyScanner::pictureAreas(flattenedGrey(image));
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().rect.contains(avatar));
        QVERIFY(avatar.adjusted(-4, -4, 4, 4).contains(found.first().rect));
    }

    // What the engines read: the picture gone in the page's shade, the text beside it kept.
    void paintsPicturesOver() {
        const QImage image = drawn([](QPainter& p) {
            figure(p, QRect(30, 40, 40, 40), QColor(72, 133, 237), true);
            text(p, QPoint(84, 66), QStringLiteral("韩立新"), 16, false);
        });
        const QImage read = PrivacyScanner::withoutPictures(image);
        QCOMPARE(read.format(), QImage::Format_Grayscale8);
        for (int y = 38; y < 82; ++y)
            for (int x = 28; x < 72; ++x)
                QCOMPARE(int(read.pixelColor(x, y).red()), 247);
        const QImage grey = flattenedGrey(image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 80; x < image.width(); ++x)
                QCOMPARE(read.pixelColor(x, y), grey.pixelColor(x, y));
    }
};

QTEST_MAIN(TestPictureAreas)
#include "tst_picture_areas.moc"
