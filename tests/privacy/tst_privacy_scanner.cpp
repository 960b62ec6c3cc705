#include "privacy/FaceDetection.h"
#include "privacy/PrivacyScanner.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

using Kind = PrivacyFinding::Kind;

Q_DECLARE_METATYPE(std::optional<YUpRect>)

namespace {

struct DrawnText {
    QString prefix;
    QString secret;
    Kind kind;
    YUpRect secretRect; // ink of the secret, y-up
};

// Black text on white, one line each, with the ink bounds of each secret part.
QImage renderLines(QList<DrawnText>& lines, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    const QFontMetrics metrics(font);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        int baseline = 60;
        for (DrawnText& line : lines) {
            painter.drawText(QPoint(40, baseline), line.prefix);
            const int x = 40 + metrics.horizontalAdvance(line.prefix);
            painter.drawText(QPoint(x, baseline), line.secret);
            line.secretRect = {double(x), double(baseline),
                               double(x + metrics.horizontalAdvance(line.secret)),
                               double(baseline - metrics.ascent())}; // y-down for now
            baseline += 70;
        }
    }
    for (DrawnText& line : lines) {
        const QRect band(int(line.secretRect.minX), int(line.secretRect.maxY) - 4,
                         int(line.secretRect.width()), metrics.height() + 8);
        QRect ink;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        line.secretRect = toYUp(QRectF(ink), image.height());
    }
    return image;
}

double intersectionOverUnion(const YUpRect& a, const YUpRect& b) {
    const std::optional<YUpRect> common = intersection(a, b);
    if (!common)
        return 0;
    const double shared = common->width() * common->height();
    return shared / (a.width() * a.height() + b.width() * b.height() - shared);
}

QString astronautPath() {
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
}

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
    void findsNumbersWhereTheyAreDrawn() {
        QList<DrawnText> lines{
            {QStringLiteral("Phone: "), QStringLiteral("13812345678"), Kind::phone, {}},
            {QStringLiteral("Mail: "), QStringLiteral("zhang.san@example.com"), Kind::email, {}},
            {QStringLiteral("Card: "), QStringLiteral("6222021234567894"), Kind::bankCard, {}},
            {QStringLiteral("ID: "), QStringLiteral("11010519491231002X"), Kind::idCard, {}}};
        const QImage image = renderLines(lines, {900, 320});
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(image);
        QVERIFY2(result.textError.isEmpty(), qPrintable(result.textError));
        for (const DrawnText& line : lines) {
            const auto found =
                std::find_if(result.findings.begin(), result.findings.end(),
                             [&](const PrivacyFinding& f) { return f.kind == line.kind; });
            QVERIFY2(found != result.findings.end(), qPrintable(line.secret));
            const double iou = intersectionOverUnion(found->rect, line.secretRect);
            QVERIFY2(iou >= 0.5, qPrintable(QStringLiteral("%1: %2").arg(line.secret).arg(iou)));
        }
        QVERIFY(std::none_of(result.findings.begin(), result.findings.end(),
                             [](const PrivacyFinding& f) { return f.kind == Kind::face; }));
    }

    void findsTheAstronautsFace() {
        QImage photo(astronautPath());
        QVERIFY2(!photo.isNull(), "python3-skimage's astronaut photo is missing");
        QList<QRect> faces;
        QString error;
        QVERIFY(PrivacyScanner::detectFaces(photo, PrivacyScanner::defaultCascadeFolder(), faces,
                                            error));
        QCOMPARE(faces.size(), 1);
        // Her face lies in the upper middle of the picture, left of its centre line.
        const QRect face = faces.first();
        QVERIFY(photo.rect().contains(face));
        QVERIFY(face.center().x() > photo.width() / 4 && face.center().x() < photo.width() * 3 / 4);
        QVERIFY(face.center().y() < photo.height() / 2);
    }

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
        detectors.faces = [](const QImage&, QList<QRect>&, QString& error) {
            error = QStringLiteral("no cascades");
            return false;
        };
        QImage image(300, 100, QImage::Format_RGB32);
        PrivacyScanner::ScanResult result = PrivacyScanner::scan(image, detectors);
        QVERIFY(!result.failed());
        QCOMPARE(result.faceError, QStringLiteral("no cascades"));
        QCOMPARE(result.findings.size(), 1);
        detectors.lines = [](const QImage&, QList<RecognisedLine>&, QString& error) {
            error = QStringLiteral("no model");
            return false;
        };
        result = PrivacyScanner::scan(image, detectors);
        QVERIFY(result.failed());
        QVERIFY(result.findings.isEmpty());
    }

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
        QCOMPARE(linesSeenOn, image.size());
        QCOMPARE(result.findings.size(), 1);
        const YUpRect rect = result.findings.first().rect;
        // Grown beyond the image on the right and top, clipped back to its edges.
        QCOMPARE(rect.maxX, double(width));
        QCOMPARE(rect.maxY, 1000.0);
        QVERIFY(std::abs(rect.minX - (width / 2.0 - 0.08 * width / 2.0)) <= 2);
        QVERIFY(std::abs(rect.minY - (500 - 0.08 * 500)) <= 2);
    }

    void faceRects_data() {
        QTest::addColumn<YUpRect>("box");
        QTest::addColumn<std::optional<YUpRect>>("expected");
        QTest::newRow("inside, grown 8 % a side")
            << YUpRect{100, 100, 200, 150} << std::optional(YUpRect{92, 96, 208, 154});
        QTest::newRow("at the left edge, grown only inwards")
            << YUpRect{0, 100, 100, 200} << std::optional(YUpRect{0, 92, 108, 208});
        QTest::newRow("partly outside: clipped, then grown")
            << YUpRect{-50, 100, 50, 200} << std::optional(YUpRect{0, 92, 54, 208});
        QTest::newRow("too thin once clipped")
            << YUpRect{398, 100, 450, 200} << std::optional<YUpRect>();
        QTest::newRow("outside") << YUpRect{500, 500, 600, 600} << std::optional<YUpRect>();
    }

    void faceRects() {
        QFETCH(YUpRect, box);
        QFETCH(std::optional<YUpRect>, expected);
        QCOMPARE(PrivacyScanner::faceRect(box, 400, 300), expected);
    }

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
        const QList<RecognisedLine> lines{lineOf(text, QRectF(0, 0, 220, 20)),
                                          lineOf(text, QRectF(0, 50, 220, 20)),
                                          lineOf(text, QRectF(0, 97, 220, 2))};
        QImage image(300, 100, QImage::Format_RGB32);
        const PrivacyScanner::ScanResult result =
            PrivacyScanner::scan(image, fakeDetectors({}, lines));
        // The line under 4 pixels high gives nothing.
        QCOMPARE(result.findings.size(), 2);
        QCOMPARE(result.findings[0].rect, (YUpRect{0, 80, 220, 100}));
        QCOMPARE(result.findings[1].rect, (YUpRect{0, 30, 220, 50}));
    }

    void nothingOnAPlainImage() {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(image);
        QVERIFY(result.faceError.isEmpty());
        QVERIFY(result.textError.isEmpty());
        QVERIFY(result.findings.isEmpty());
    }
};

QTEST_MAIN(TestPrivacyScanner)
#include "tst_privacy_scanner.moc"
