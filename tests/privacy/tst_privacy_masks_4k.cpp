// What the privacy masks leave to see on a real screenshot of a 3200-wide screen: text drawn at
// 44 px and a portrait, scanned for real, masked as the review applies masks and flattened as
// a copy or a save is.
#include "annotation/CanvasOverlays.h"
#include "editor/FlattenedImage.h"
#include "privacy/PrivacyScanner.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <algorithm>

using Kind = PrivacyFinding::Kind;

namespace {

constexpr int kTextSize = 44;
const QColor kGround(255, 255, 255);

QString astronautPath() {
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
}

// Where the portrait is drawn, and the head in it (hair to chin, ear to ear), y-down.
constexpr QRect kPortrait(2300, 160, 768, 768);
QRect headInPortrait() {
    // In the photo's own 512 pixels: x 160–295, y 20–178; drawn 1.5 times as large.
    return QRect(kPortrait.x() + 240, kPortrait.y() + 30, 202, 237);
}

struct Screen {
    QImage image;
    // Ink of the secret part of each line, y-down, and its baseline.
    QRect cardInk;
    // The middle of each space between the card's groups of four digits.
    QList<int> cardGaps;
    QRect mailInk;
    int mailBaseline = 0;
};

QRect inkOf(const QFont& font, QPoint at, const QString& text, QSize size) {
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(kGround);
    QPainter painter(&alone);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(at, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < alone.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x) {
            if (qGray(row[x]) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

Screen drawScreen() {
    Screen screen;
    screen.image = QImage(3200, 1800, QImage::Format_RGB32);
    screen.image.fill(kGround);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(kTextSize);
    const QFontMetrics metrics(font);
    QPainter painter(&screen.image);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const auto line = [&](int baseline, const QString& label, const QString& secret) {
        painter.drawText(QPoint(120, baseline), label + secret);
        return inkOf(font, QPoint(120 + metrics.horizontalAdvance(label), baseline), secret,
                     screen.image.size());
    };
    line(240, QStringLiteral("账户信息"), QString());
    const QString card = QStringLiteral("6222 0212 3456 7894");
    screen.cardInk = line(400, QStringLiteral("卡号："), card);
    const int cardStart = 120 + metrics.horizontalAdvance(QStringLiteral("卡号："));
    for (qsizetype space = card.indexOf(u' '); space >= 0; space = card.indexOf(u' ', space + 1))
        screen.cardGaps.append(cardStart + metrics.horizontalAdvance(card.left(space)) +
                               metrics.horizontalAdvance(u' ') / 2);
    screen.mailBaseline = 560;
    screen.mailInk = line(screen.mailBaseline, QStringLiteral("邮箱："),
                          QStringLiteral("sophie.yang@example.com"));
    painter.drawImage(kPortrait, QImage(astronautPath()));
    return screen;
}

// How dark each column of `area` is on average, 0 for the ground.
QList<double> columnDarkness(const QImage& image, const QRect& area) {
    QList<double> darkness;
    for (int x = area.left(); x <= area.right(); ++x) {
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            sum += qGray(kGround.rgb()) - qGray(image.pixel(x, y));
        darkness.append(sum / area.height());
    }
    return darkness;
}

double median(QList<double> values) {
    std::ranges::sort(values);
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

struct Masked {
    Screen screen;
    QList<PrivacyFinding> findings;
    QImage image;
};

const Masked& masked() {
    static const Masked result = [] {
        Masked made;
        made.screen = drawScreen();
        const PrivacyScanner::ScanResult scan = PrivacyScanner::scan(made.screen.image);
        made.findings = scan.findings;
        const QImage& image = made.screen.image;
        const YUpRect bounds{0, 0, double(image.width()), double(image.height())};
        FlatteningInput input{image, {}};
        for (const PrivacyFinding& finding : scan.findings) {
            if (std::optional<Annotation> mask = makePrivacyMosaic(finding.rect, bounds))
                input.annotations.append(*mask);
        }
        made.image = input.render().value_or(QImage()).convertToFormat(QImage::Format_RGB32);
        return made;
    }();
    return result;
}

std::optional<QRect> maskOf(Kind kind) {
    const Masked& m = masked();
    for (const PrivacyFinding& finding : m.findings) {
        if (finding.kind == kind)
            return toYDown(finding.rect, m.image.height()).toAlignedRect();
    }
    return std::nullopt;
}

} // namespace

class TestPrivacyMasks4K : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!QImage(astronautPath()).isNull(), "python3-skimage's astronaut photo is missing");
        QVERIFY(!masked().image.isNull());
        if (qEnvironmentVariableIsSet("DUMP"))
            masked().image.save(qEnvironmentVariable("DUMP"));
    }

    // The gaps between the groups of four digits are lighter than the digits: with blocks too
    // small for the text, the masked line still shows where they are.
    void cardGroupingDoesNotShowThrough() {
        const std::optional<QRect> mask = maskOf(Kind::bankCard);
        QVERIFY(mask);
        const QRect ink = masked().screen.cardInk;
        QVERIFY(mask->contains(ink));
        const QList<double> darkness = columnDarkness(masked().image, ink);
        QCOMPARE(masked().screen.cardGaps.size(), 3);
        for (const int gap : masked().screen.cardGaps) {
            const double atGap = darkness[gap - ink.left()];
            QVERIFY2(atGap >= 0.6 * median(darkness),
                     qPrintable(QStringLiteral("the gap at %1: %2, the digits' median %3")
                                    .arg(gap)
                                    .arg(atGap)
                                    .arg(median(darkness))));
        }
    }

    // Below the baseline only p, y and g have ink: masked, that band must not be darker under
    // them than elsewhere, or the address's shape shows.
    void mailDescendersDoNotShowThrough() {
        const std::optional<QRect> mask = maskOf(Kind::email);
        QVERIFY(mask);
        const Screen& screen = masked().screen;
        QVERIFY(mask->contains(screen.mailInk));
        const QRect below(screen.mailInk.left(), screen.mailBaseline + 2, screen.mailInk.width(),
                          screen.mailInk.bottom() - screen.mailBaseline - 1);
        QVERIFY(below.height() >= 4);
        const QRect body(screen.mailInk.left(), screen.mailBaseline - kTextSize / 3,
                         screen.mailInk.width(), kTextSize / 3 - 2);
        const QList<double> underneath = columnDarkness(masked().image, below);
        const QList<double> letters = columnDarkness(masked().image, body);
        // Column by column the band below the line follows the letters above it, not the
        // descenders alone.
        double apart = 0;
        for (qsizetype x = 0; x < underneath.size(); ++x)
            apart = std::max(apart, std::abs(underneath[x] - letters[x]));
        QVERIFY2(apart <= 0.5 * median(letters),
                 qPrintable(QStringLiteral("below and above the line differ by %1, median %2")
                                .arg(apart)
                                .arg(median(letters))));
    }

    // The whole head goes under the mask: hair, ears and chin, not only eyes, nose and mouth.
    void faceMaskCoversTheHead() {
        const std::optional<QRect> mask = maskOf(Kind::face);
        QVERIFY(mask);
        QVERIFY2(mask->contains(headInPortrait()), qPrintable(QStringLiteral("mask %1,%2 %3x%4")
                                                                  .arg(mask->x())
                                                                  .arg(mask->y())
                                                                  .arg(mask->width())
                                                                  .arg(mask->height())));
        // A head, not the whole portrait.
        QVERIFY(mask->width() < kPortrait.width() * 3 / 4);
    }
};

QTEST_MAIN(TestPrivacyMasks4K)
#include "tst_privacy_masks_4k.moc"
