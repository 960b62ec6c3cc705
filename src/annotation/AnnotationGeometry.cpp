// The measured geometry of an annotation; text sizes come from TextMetrics so that they
// match what the renderer draws.
#include "annotation/Annotation.h"
#include "annotation/TextMetrics.h"
#include "annotation/VerticalText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double emojiBoxFactor = 1.2;

YUpRect centredOn(YUpPoint centre, double width, double height) {
    return YUpRect::fromOriginAndSize(centre.x - width / 2, centre.y - height / 2, width, height);
}

// Covers line feed, vertical tab, form feed and carriage return as one range, then next line and
// the Unicode line and paragraph separators.
bool isLineBreak(char32_t codePoint) {
    return (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

// Tab is a control character in Unicode, outside the space separators, so it needs its own test.
bool isBlank(char32_t codePoint) {
    return codePoint == 0x09 || QChar::category(codePoint) == QChar::Separator_Space;
}

// The wrap width is held to at least 1. Sizes round up to whole units, and empty text still gets a
// box 1 wide and one font size high.
QSizeF horizontalTextSize(const QString& text, double fontSize, double maxWidth) {
    const QSizeF measured = TextMetrics::measureWrapped(text, TextMetrics::systemFont(fontSize),
                                                        std::max(maxWidth, 1.0));
    return {std::max(std::ceil(measured.width()), 1.0),
            std::max(std::ceil(measured.height()), fontSize)};
}

// Works on whole code points so that a surrogate pair is never split. Text made only of blanks
// ends with first equal to last and gives an empty string.
QString trimmedBlanks(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    qsizetype first = 0;
    qsizetype last = codePoints.size();
    while (first < last && isBlank(codePoints[first]))
        ++first;
    while (last > first && isBlank(codePoints[last - 1]))
        --last;
    QString trimmed;
    for (qsizetype i = first; i < last; ++i)
        trimmed += QChar::fromUcs4(codePoints[i]);
    return trimmed;
}
} // namespace

YUpRect Annotation::bounds() const {
    switch (d->kind) {
    case Kind::freehand:
        return pointsBounds();
    case Kind::text:
        return textBounds();
    case Kind::emoji: {
        const double side = emojiBoxFactor * d->fontSize;
        return centredOn(d->start, side, side);
    }
    case Kind::mosaic:
        // A mosaic with points is bounded by them; one without is the rectangle dragged from start
        // to end.
        return d->points.isEmpty() ? YUpRect::spanning(d->start, d->end) : pointsBounds();
    case Kind::step:
        return centredOn(d->start, d->badgeSize, d->badgeSize);
    case Kind::watermark: {
        // A tiled watermark has no single place, so its bounds shrink to the start point, with no
        // area.
        if (d->watermarkTiled)
            return {d->start.x, d->start.y, d->start.x, d->start.y};
        const QSizeF size = watermarkSize();
        return centredOn(d->start, size.width(), size.height());
    }
    case Kind::rectangle:
    case Kind::ellipse:
    case Kind::line:
    case Kind::arrow:
    case Kind::highlight:
    case Kind::spotlight:
        break;
    }
    return YUpRect::spanning(d->start, d->end);
}

YUpRect Annotation::textBounds() const {
    const QSizeF size = d->textOrientation == TextOrientation::vertical
                            ? layoutVerticalText(d->text, d->fontSize).size()
                            : horizontalTextSize(d->text, d->fontSize, d->textMaxWidth);
    // The start is the top left corner of the text and y grows upwards, so the origin lies one
    // height below it: start y 100 with height 30 spans 70 to 100.
    return YUpRect::fromOriginAndSize(d->start.x, d->start.y - size.height(), size.width(),
                                      size.height());
}

YUpRect Annotation::pointsBounds() const {
    return boundingRect(d->points);
}

// A picture takes precedence over text. Its width follows the font size and its height keeps the
// proportions: font size 20 with a 200 by 100 picture gives 60 by 30. With neither picture nor
// text the size is zero.
QSizeF Annotation::watermarkSize() const {
    const QSize imageSize = d->watermarkImage.size();
    if (imageSize.width() > 0 && imageSize.height() > 0) {
        const double width = std::max(3 * d->fontSize, 24.0);
        return {width, width * imageSize.height() / imageSize.width()};
    }
    if (d->text.isEmpty())
        return {0, 0};
    const QSizeF measured =
        TextMetrics::measure(d->text, TextMetrics::systemFont(d->fontSize, QFont::DemiBold));
    return {std::max(measured.width(), 1.0), std::max(measured.height(), 1.0)};
}

// Joins the lines of the text with single spaces. Empty lines are dropped, so "a", two breaks and
// "b" become "a b".
QString Annotation::stepLabel() const {
    QStringList pieces;
    QString piece;
    for (const QString& cluster : TextMetrics::graphemes(d->text)) {
        // Testing the first code point is enough: a carriage return with its line feed forms one
        // grapheme, so the pair counts as one break.
        if (isLineBreak(cluster.toUcs4().constFirst())) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece += cluster;
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return trimmedBlanks(pieces.join(u' '));
}

// Places the label plate to the right of the badge, vertically centred on it. Badge size 40 gives
// font size 20 and gap 8, so a label measuring 60 by 24 gets a plate of 80 by 36.
YUpRect Annotation::stepLabelRect(std::optional<double> imageWidth) const {
    const QString label = stepLabel();
    if (d->kind != Kind::step || label.isEmpty())
        return {};
    const double fontSize = std::max(0.5 * d->badgeSize, 9.0);
    const QSizeF measured =
        TextMetrics::measure(label, TextMetrics::systemFont(fontSize, QFont::Medium));
    const double plateWidth = measured.width() + fontSize;
    const double plateHeight = measured.height() + 0.6 * fontSize;
    const YUpRect badge = bounds();
    const double gap = std::max(0.2 * d->badgeSize, 4.0);
    double x = badge.maxX + gap;
    // The plate flips to the left only if it overruns the image on the right and fits on the left.
    // With that plate, a badge from 160 to 200 and an image 250 wide, 208 + 80 is too far, so x
    // becomes 160 - 8 - 80 = 72. If neither side fits it stays on the right.
    if (imageWidth && x + plateWidth > *imageWidth) {
        const double leftOfBadge = badge.minX - gap - plateWidth;
        if (leftOfBadge >= 0)
            x = leftOfBadge;
    }
    return YUpRect::fromOriginAndSize(x, badge.midY() - plateHeight / 2, plateWidth, plateHeight);
}
