#include "ocr/OCRService.h"
#include "privacy/FaceDetection.h"
#include "privacy/PrivacyScanner.h"
#include "support/ResidentMemory.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

using Kind = PrivacyFinding::Kind;
using namespace std::chrono_literals;

// Test rows travel through QVariant, so the optional rectangle has to be known to the meta-type
// system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<YUpRect>)

namespace {

// What a check's text engines hold at the least (the English one alone), and so what must go
// back once they are idle.
constexpr double kGivenBackMb = 10;

// One line to draw and the answer expected for it. The prefix is drawn just before the secret and
// gives the scanner its context, but is not part of the measured ink. Rows leave secretInk empty;
// renderLines fills it, and the test then looks for a finding of the same kind that contains it.
struct DrawnText {
    QString prefix;
    QString secret;
    Kind kind;
    QRect secretInk; // every pixel the secret's glyphs touch, y-down
};

// Dark text on white, one line each at the given size, with the bounds of every pixel each
// secret's glyphs touch, smoothed edges included (drawn again alone to tell them apart).
QImage renderLines(QList<DrawnText>& lines, QSize size, int pixelSize = 28) {
    // The list is changed in place: each secretInk is united with the pixels found, so it must be
    // empty on entry or old bounds would stay in it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    int baseline = pixelSize * 2;
    for (DrawnText& line : lines) {
        painter.drawText(QPoint(40, baseline), line.prefix);
        // The secret starts where the prefix's advance ends, measured with the same font that
        // paints it. The second drawing reuses this x and the same baseline, so the ink measured
        // there is the ink in the real picture.
        const int x = 40 + metrics.horizontalAdvance(line.prefix);
        painter.drawText(QPoint(x, baseline), line.secret);
        // A blank canvas of the same size for each line: on the shared image the prefix and the
        // neighbouring lines could not be told from the secret.
        QImage alone(size, QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter secretPainter(&alone);
        secretPainter.setFont(font);
        secretPainter.setPen(QColor(40, 40, 40));
        secretPainter.drawText(QPoint(x, baseline), line.secret);
        secretPainter.end();
        for (int y = 0; y < alone.height(); ++y) {
            // Reading a scan line as QRgb is valid because Format_RGB32 stores one 32-bit value
            // per pixel.
            const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            for (int px = 0; px < alone.width(); ++px) {
                // On pure white, anything below 255 is ink, including the faintest smoothed edge.
                // Uniting a null rectangle with the first 1x1 pixel gives just that pixel, so no
                // special start value is needed.
                if (qGray(row[px]) < 255)
                    line.secretInk |= QRect(px, y, 1, 1);
            }
        }
        // Lines are two and a half font sizes apart. At 28 px the baselines are 56, 126, 196, 266
        // and 336, which fit the caller's height of 14 font sizes, 392.
        baseline += pixelSize * 5 / 2;
    }
    return image;
}

// The photo comes from an installed system package, so the tests that use it check for a null
// image first and say what is missing.
QString astronautPath() {
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
}

// A chat window's screenshot: a flat light background, bubbles of text, and at the left of each
// message the sender's avatar, a head-and-shoulders crop of the astronaut's photo with rounded
// corners. The avatars' rectangles (y-down) come back in `avatars`.
QImage chatScreenshot(const QImage& photo, const QRect& face, int avatarSide,
                      QList<QRect>& avatars) {
    // The face rectangle must come from the same photo, in its own pixels, since it decides where
    // the crop is taken. Rectangles are appended to the list, so callers pass an empty one.
    QImage screen(1280, 800, QImage::Format_RGB32);
    screen.fill(QColor(245, 245, 245));
    // The avatar shows the face with some hair and shoulders around it.
    const int side = face.width() * 17 / 10;
    // The face's centre sits 45% down the crop, which leaves more room below for shoulders than
    // above for hair. With a face 100 px wide, side is 170 and the crop starts 85 px left of the
    // centre and 76 px above it.
    const QRect crop(face.center().x() - side / 2, face.center().y() - side * 9 / 20, side, side);
    const QImage avatar = photo.copy(crop).scaled(avatarSide, avatarSide, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(15);
    painter.setFont(font);
    int top = 24;
    for (int i = 0; i < 4; ++i) {
        const QRect place(24, top, avatarSide, avatarSide);
        QPainterPath rounded;
        rounded.addRoundedRect(place, avatarSide / 8.0, avatarSide / 8.0);
        // The clip rounds the avatar's corners and has to be lifted again before the bubble is
        // drawn, because the bubble lies wholly outside it.
        painter.setClipPath(rounded);
        // Odd rows show the face mirrored, so the detector has to find it turned either way.
        painter.drawImage(place, i % 2 == 0 ? avatar : avatar.mirrored(true, false));
        painter.setClipping(false);
        avatars.append(place);
        const QRect bubble(place.right() + 16, top + 4, 420 + 60 * i, avatarSide + 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(bubble, 8, 8);
        // The bubble was filled with no pen to avoid an outline; without a new pen the text would
        // not be painted.
        painter.setPen(QColor(30, 30, 30));
        painter.drawText(bubble.adjusted(12, 8, -12, -8), Qt::TextWordWrap,
                         QStringLiteral("明天下午三点在会议室见，记得带上季度报告和样品。"));
        // The next row starts below the taller of avatar and bubble. With 40 px avatars the bubble
        // is 52 high, the step is 88 and the tops are 24, 112, 200 and 288. With 96 px avatars the
        // last bubble ends at 568, still inside the 800 px screen.
        top += std::max(avatarSide, bubble.height()) + 36;
    }
    return screen;
}

// Builds detectors that ignore the pixels, report success and hand back the given boxes. The
// optional pointers receive the size of the image each detector was shown, which reveals whether
// the scan passed a reduced copy. The lambdas copy the lists but keep the raw pointers, so those
// targets must outlive the scan.
PrivacyScanner::Detectors fakeDetectors(QList<QRect> faces, QList<RecognisedLine> lines,
                                        QSize* facesSeenOn = nullptr,
                                        QSize* linesSeenOn = nullptr) {
    return {[=](const QImage& image, QList<QRect>& out, QString&) {
                if (facesSeenOn)
                    *facesSeenOn = image.size();
                out = faces;
                return true;
            },
            [=](const QImage& image, QList<RecognisedLine>& out, QString&) {
                if (linesSeenOn)
                    *linesSeenOn = image.size();
                out = lines;
                return true;
            }};
}

// Spreads the text evenly over the rectangle, one box per UTF-16 unit, so that a match's range can
// be turned into a place. Eleven digits over a width of 220 get 20 px each. The divisor is at
// least one, so empty text gives no boxes and no division by zero.
RecognisedLine lineOf(const QString& text, const QRectF& rect) {
    RecognisedLine line{text, rect, {}};
    const double step = rect.width() / std::max<qsizetype>(1, text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        line.characterBoxes.append(QRectF(rect.x() + i * step, rect.y(), step, rect.height()));
    return line;
}

} // namespace

class TestPrivacyScanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The image grows with the font, so the layout stays the same at each size. The largest, 42
    // px, gives 1512x588.
    void coversEveryPixelOfWhatItFinds_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("14 px") << 14;
        QTest::newRow("28 px") << 28;
        QTest::newRow("42 px, as on a 4K screen") << 42;
    }
    void coversEveryPixelOfWhatItFinds() {
        QFETCH(int, pixelSize);
        // Each line has its own kind, which lets the loop below pair a finding with its line by
        // kind alone. The numbers carry valid check digits, as the scan would otherwise pass over
        // them.
        QList<DrawnText> lines{
            {QStringLiteral("Phone: "), QStringLiteral("13812345678"), Kind::phone, {}},
            {QStringLiteral("Mail: "), QStringLiteral("sophie.sun@example.com"), Kind::email, {}},
            {QStringLiteral("Card: "), QStringLiteral("6222021234567894"), Kind::bankCard, {}},
            {QStringLiteral("ID: "), QStringLiteral("11010519491231002X"), Kind::idCard, {}},
            {QStringLiteral("姓名："), QStringLiteral("欧阳娜娜"), Kind::name, {}}};
        const QImage image = renderLines(lines, {pixelSize * 36, pixelSize * 14}, pixelSize);
        // Called without detectors, scan uses the real engines.
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(image);
        QVERIFY2(result.textError.isEmpty(), qPrintable(result.textError));
        for (const DrawnText& line : lines) {
            const auto found =
                std::find_if(result.findings.begin(), result.findings.end(),
                             [&](const PrivacyFinding& f) { return f.kind == line.kind; });
            QVERIFY2(found != result.findings.end(), qPrintable(line.secret));
            // The finding is y-up and the ink y-down; the image height turns one into the other.
            const QRectF cover = toYDown(found->rect, image.height());
            QVERIFY2(cover.contains(QRectF(line.secretInk)),
                     qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6,%7 %8x%9")
                                    .arg(line.secret)
                                    .arg(line.secretInk.x())
                                    .arg(line.secretInk.y())
                                    .arg(line.secretInk.width())
                                    .arg(line.secretInk.height())
                                    .arg(cover.x())
                                    .arg(cover.y())
                                    .arg(cover.width())
                                    .arg(cover.height())));
            // Covering the line, not the page: no more than a line's height beyond the ink.
            QVERIFY(cover.height() <= line.secretInk.height() + 2 * pixelSize);
        }
        // Text alone must not set off the face detector.
        QVERIFY(std::none_of(result.findings.begin(), result.findings.end(),
                             [](const PrivacyFinding& f) { return f.kind == Kind::face; }));
    }

    // The expected covers take the vertical extent of glyphs and line together as height h, then
    // add 0.2 h above and below and 0.3 h at the sides, with two pixels as the minimum. First row:
    // h is 30, so y runs from 40 - 6 to 70 + 6 and x from 100 - 9 to 220 + 9. Second row: the
    // glyph stretches h to 40, giving margins of 8 and 12. Third row: h is 6, whose shares of 1.2
    // and 1.8 are raised to 2.
    void coverSpansTheLineAndAMargin_data() {
        QTest::addColumn<QRectF>("glyphs");
        QTest::addColumn<QRectF>("line");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("digits lower than the line's capitals")
            << QRectF(100, 46, 120, 18) << QRectF(40, 40, 300, 30) << QRectF(91, 34, 138, 42);
        QTest::newRow("a glyph reaching out of its line")
            << QRectF(100, 36, 50, 40) << QRectF(40, 40, 300, 30) << QRectF(88, 28, 74, 56);
        QTest::newRow("small print keeps two pixels")
            << QRectF(10, 11, 20, 5) << QRectF(0, 10, 100, 6) << QRectF(8, 8, 24, 10);
    }
    void coverSpansTheLineAndAMargin() {
        QFETCH(QRectF, glyphs);
        QFETCH(QRectF, line);
        QFETCH(QRectF, expected);
        QCOMPARE(PrivacyScanner::textCover(glyphs, line), expected);
    }

    void findsTheAstronautsFace() {
        QImage photo(astronautPath());
        QVERIFY2(!photo.isNull(), "python3-skimage's astronaut photo is missing");
        QList<QRect> faces;
        QString error;
        QVERIFY(PrivacyScanner::detectFaces(photo, PrivacyScanner::defaultCascadeFolder(), faces,
                                            error));
        // Exactly one face matters beyond this test, since the avatar test crops around the first
        // one found.
        QCOMPARE(faces.size(), 1);
        // Her face lies in the upper middle of the picture, left of its centre line.
        const QRect face = faces.first();
        QVERIFY(photo.rect().contains(face));
        QVERIFY(face.center().x() > photo.width() / 4 && face.center().x() < photo.width() * 3 / 4);
        QVERIFY(face.center().y() < photo.height() / 2);
    }

    // The sides are the sizes of the avatars on screen, after the crop has been scaled.
    void findsAvatarsInAScreenshot_data() {
        QTest::addColumn<int>("avatarSide");
        QTest::newRow("40 px") << 40;
        QTest::newRow("64 px") << 64;
        QTest::newRow("96 px") << 96;
    }
    void findsAvatarsInAScreenshot() {
        QFETCH(int, avatarSide);
        const QImage photo(astronautPath());
        QVERIFY2(!photo.isNull(), "python3-skimage's astronaut photo is missing");
        QList<QRect> inPhoto;
        QString error;
        // The photo is searched first because its face box decides the crop. A failure here
        // therefore points at the detector or the photo, not at the screenshot.
        QVERIFY(PrivacyScanner::detectFaces(photo, PrivacyScanner::defaultCascadeFolder(), inPhoto,
                                            error));
        QCOMPARE(inPhoto.size(), 1);
        QList<QRect> avatars;
        const QImage screen = chatScreenshot(photo, inPhoto.first(), avatarSide, avatars);
        QList<QRect> faces;
        QVERIFY(PrivacyScanner::detectFaces(screen, PrivacyScanner::defaultCascadeFolder(), faces,
                                            error));
        int found = 0;
        for (const QRect& avatar : avatars) {
            // Counts avatars, not boxes: several boxes on one avatar add one. The face's centre
            // decides, so a box may reach over the avatar's edge.
            found += std::any_of(faces.begin(), faces.end(),
                                 [&](const QRect& face) { return avatar.contains(face.center()); });
        }
        QVERIFY2(found == avatars.size(),
                 qPrintable(QStringLiteral("%1 of %2 avatars").arg(found).arg(avatars.size())));
        // Nothing is taken for a face in the text or the bubbles.
        for (const QRect& face : faces)
            QVERIFY(std::any_of(avatars.begin(), avatars.end(), [&](const QRect& avatar) {
                return avatar.contains(face.center());
            }));
    }

    // A folder without cascades must give a failure with a message, not success with an empty
    // list, which would look like a picture without faces. The message has to name the package to
    // install.
    void missingCascadesAreReported() {
        QList<QRect> faces;
        QString error;
        QVERIFY(!PrivacyScanner::detectFaces(QImage(64, 64, QImage::Format_RGB32),
                                             QStringLiteral("/nonexistent"), faces, error));
        QVERIFY(error.contains(QStringLiteral("opencv-data")));
    }

    void failedChecksAreKeptApart() {
        PrivacyScanner::Detectors detectors =
            fakeDetectors({}, {lineOf(QStringLiteral("13812345678"), QRectF(10, 10, 200, 20))});
        // With the face check failing, the phone number from the text check must still be
        // reported, and the face error kept beside it.
        detectors.faces = [](const QImage&, QList<QRect>&, QString& error) {
            error = QStringLiteral("no cascades");
            return false;
        };
        QImage image(300, 100, QImage::Format_RGB32);
        PrivacyScanner::ScanResult result = PrivacyScanner::scan(image, detectors);
        QVERIFY(!result.failed());
        QCOMPARE(result.faceError, QStringLiteral("no cascades"));
        QCOMPARE(result.findings.size(), 1);
        // Now neither check works. Only this second result counts as failed: one working check is
        // enough for a usable scan.
        detectors.lines = [](const QImage&, QList<RecognisedLine>&, QString& error) {
            error = QStringLiteral("no model");
            return false;
        };
        result = PrivacyScanner::scan(image, detectors);
        QVERIFY(result.failed());
        QVERIFY(result.findings.isEmpty());
    }

    // A width of 2048 is the last one analysed as it is. At 2049 the height becomes 1000 * 2048 /
    // 2049 = 999.5, expected as 999.
    void reducedCopyMapsToFullSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("analysed");
        QTest::newRow("2048 wide: as it is") << 2048 << QSize(2048, 1000);
        QTest::newRow("2049 wide: reduced") << 2049 << QSize(2048, 999);
    }

    void reducedCopyMapsToFullSize() {
        QFETCH(int, width);
        QFETCH(QSize, analysed);
        QImage image(width, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QSize facesSeenOn;
        QSize linesSeenOn;
        // A face box filling the right half of the analysed copy's top half (y-down).
        const QRect face(analysed.width() / 2, 0, analysed.width() / 2, analysed.height() / 2);
        const PrivacyScanner::ScanResult result =
            PrivacyScanner::scan(image, fakeDetectors({face}, {}, &facesSeenOn, &linesSeenOn));
        QCOMPARE(facesSeenOn, analysed);
        // The reduced copy is for faces alone; text is read at full size.
        QCOMPARE(linesSeenOn, image.size());
        QCOMPARE(result.findings.size(), 1);
        const YUpRect rect = result.findings.first().rect;
        // Grown beyond the image on the right and top, clipped back to its edges.
        QCOMPARE(rect.maxX, double(width));
        QCOMPARE(rect.maxY, 1000.0);
        // The face spans the right half, so its width is width / 2 and half of that is added on
        // the left: for 2048, 1024 - 512 = 512. Downwards 0.35 of its height is added: 500 - 175 =
        // 325. Two pixels of tolerance absorb the rounding of the reduced copy.
        QVERIFY(std::abs(rect.minX - (width / 2.0 - 0.5 * width / 2.0)) <= 2);
        QVERIFY(std::abs(rect.minY - (500 - 0.35 * 500)) <= 2);
    }

    // Boxes grow by half their width at each side, by their full height upwards and by 0.35 of it
    // downwards, then are clipped to the 400x300 image. First row: 100 wide and 50 high gives x 50
    // to 250, top 200 and bottom 82.5, taken down to 82. In the third row clipping comes first:
    // the remaining width of 50 adds 25, so the right edge is 75, not 100.
    void faceRects_data() {
        QTest::addColumn<YUpRect>("box");
        QTest::addColumn<std::optional<YUpRect>>("expected");
        QTest::newRow("inside, grown to the head")
            << YUpRect{100, 100, 200, 150} << std::optional(YUpRect{50, 82, 250, 200});
        QTest::newRow("at the left edge, grown only inwards")
            << YUpRect{0, 100, 100, 180} << std::optional(YUpRect{0, 72, 150, 260});
        QTest::newRow("partly outside: clipped, then grown")
            << YUpRect{-50, 100, 50, 180} << std::optional(YUpRect{0, 72, 75, 260});
        QTest::newRow("too thin once clipped")
            << YUpRect{398, 100, 450, 200} << std::optional<YUpRect>();
        QTest::newRow("outside") << YUpRect{500, 500, 600, 600} << std::optional<YUpRect>();
    }

    void faceRects() {
        QFETCH(YUpRect, box);
        QFETCH(std::optional<YUpRect>, expected);
        QCOMPARE(PrivacyScanner::faceRect(box, 400, 300), expected);
    }

    // Kinds are expected in the alphabetical order of their names, and within a kind from the top
    // of the picture down; as y points up, 90 comes before 10. The two faces share a height and
    // must keep their input order, so the sort has to be stable.
    void findingsSortByKindThenHeight() {
        const auto finding = [](Kind kind, double top, const char* value) {
            return PrivacyFinding{QUuid::createUuid(), kind, YUpRect{0, top - 10, 10, top},
                                  QString::fromLatin1(value)};
        };
        QList<PrivacyFinding> findings{
            finding(Kind::phone, 50, "p"),   finding(Kind::face, 20, "f1"),
            finding(Kind::name, 10, "low"),  finding(Kind::name, 90, "high"),
            finding(Kind::email, 5, "e"),    finding(Kind::face, 20, "f2"),
            finding(Kind::bankCard, 1, "b"), finding(Kind::idCard, 70, "i")};
        PrivacyScanner::sortFindings(findings);
        QStringList order;
        for (const PrivacyFinding& f : findings)
            order.append(f.value);
        QCOMPARE(order,
                 QStringList({QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("f1"),
                              QStringLiteral("f2"), QStringLiteral("i"), QStringLiteral("high"),
                              QStringLiteral("low"), QStringLiteral("p")}));
    }

    void eachLineReportsItsOwnMatch() {
        const QString text = QStringLiteral("13812345678");
        // The same number three times: equal values must not be merged, as each place needs its
        // own cover.
        const QList<RecognisedLine> lines{lineOf(text, QRectF(0, 0, 220, 20)),
                                          lineOf(text, QRectF(0, 50, 220, 20)),
                                          lineOf(text, QRectF(0, 97, 220, 2))};
        QImage image(300, 100, QImage::Format_RGB32);
        const PrivacyScanner::ScanResult result =
            PrivacyScanner::scan(image, fakeDetectors({}, lines));
        // The line under 4 pixels high gives nothing; the others are covered with their margin.
        QCOMPARE(result.findings.size(), 2);
        // A 20 px line gets margins of 4 and 6. The first, y-down 0 to 20, becomes -4 to 24, is
        // clipped at the top and left edges, and reads 76 to 100 in y-up. The second, 50 to 70,
        // becomes 46 to 74, or 26 to 54.
        QCOMPARE(result.findings[0].rect, (YUpRect{0, 76, 226, 100}));
        QCOMPARE(result.findings[1].rect, (YUpRect{0, 26, 226, 54}));
    }

    // The engines a check read with are there for the next check, which need not load them
    // again; once idle they go, and their memory with them.
    void textEnginesServeTheNextCheckThenTheirMemoryGoesBack() {
        // The short idle time is set before the scan, so that the release can be observed without
        // a long wait.
        OCRService::setEngineIdleRelease(200ms);
        QList<DrawnText> lines{
            {QStringLiteral("Phone: "), QStringLiteral("13812345678"), Kind::phone, {}}};
        const PrivacyScanner::ScanResult result =
            PrivacyScanner::scan(renderLines(lines, {600, 120}));
        QVERIFY2(result.textError.isEmpty(), qPrintable(result.textError));
        QVERIFY(!result.findings.isEmpty());
        QVERIFY(OCRService::loadedEngineCount() > 0);
        // Measured while engines are still loaded; the later readings are compared with it.
        const double afterCheck = heldMb();
        // Both conditions are needed: a count of zero shows the engines are gone, the drop in
        // memory that the process really gave it up. The macro polls and keeps events running
        // until the timeout.
        QTRY_VERIFY2_WITH_TIMEOUT(
            OCRService::loadedEngineCount() == 0 && afterCheck - heldMb() > kGivenBackMb,
            qPrintable(QStringLiteral("%1 MB given back").arg(afterCheck - heldMb())), 60'000);
    }

    // Empty errors matter as much as empty findings here: they tell a picture with nothing in it
    // from one that could not be checked.
    void nothingOnAPlainImage() {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(image);
        QVERIFY(result.faceError.isEmpty());
        QVERIFY(result.textError.isEmpty());
        QVERIFY(result.findings.isEmpty());
    }
};

// Drawing text with QFont and QPainter needs a GUI application object, which this main creates.
QTEST_MAIN(TestPrivacyScanner)
#include "tst_privacy_scanner.moc"
