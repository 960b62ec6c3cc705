/*
 * Turns a string into a finished QTextLayout and measures the result. layoutText splits the text
 * into grapheme clusters, sorts out the emoji among them, and builds a new string together with
 * the format ranges that put those emoji in the colour font, before breaking it into lines. The
 * measuring functions run the same layout and pass it to blockSize, so a change to layoutText
 * changes measured sizes as well as drawn text. Nothing is kept between calls.
 */
#include "annotation/TextMetrics.h"

#include "annotation/LengthLimit.h"

#include <QFontDatabase>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// These code points come after a base character inside the same cluster, so isEmojiCluster
// searches the whole cluster for them instead of testing only its start.
constexpr char32_t textPresentationSelector = 0xFE0E;
constexpr char32_t emojiPresentationSelector = 0xFE0F;
constexpr char32_t combiningKeycap = 0x20E3;

// Code points whose default presentation is emoji (Unicode's Emoji_Presentation), by range.
// Supplementary planes are taken by block, a few text-default pictographs among them
// included: the colour font draws those as well, and no text font of these systems has them.
constexpr std::array<std::pair<char32_t, char32_t>, 49> emojiPresentationRanges{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7FF}, {0x1F90C, 0x1F9FF},
    {0x1FA70, 0x1FAFF},
}};

// Both ends of a range belong to it: 0x231B matches the first pair, while 0x231C matches none. The
// scan is linear, so the table does not depend on being sorted.
bool hasEmojiPresentation(char32_t codePoint) {
    return std::any_of(
        emojiPresentationRanges.cbegin(), emojiPresentationRanges.cend(),
        [&](const auto& range) { return codePoint >= range.first && codePoint <= range.second; });
}

} // namespace

namespace TextMetrics {

QString emojiFontFamily() {
    return QStringLiteral("Noto Color Emoji");
}

bool isEmojiCluster(const QString& cluster) {
    // Converting to UCS-4 joins surrogate pairs; the table's entries above 0xFFFF could not be
    // matched against single UTF-16 units.
    const QList<uint> codePoints = cluster.toUcs4();
    // The text selector is tested first, so it overrides every emoji sign below. The empty check
    // also protects constFirst().
    if (codePoints.isEmpty() || codePoints.contains(textPresentationSelector))
        return false;
    // A bare U+2764 is outside the ranges and gives false, but followed by U+FE0F it gives true. A
    // flag matches through its first regional indicator, in 0x1F1E6 to 0x1F1FF.
    return codePoints.contains(emojiPresentationSelector) || codePoints.contains(combiningKeycap) ||
           hasEmojiPresentation(codePoints.constFirst());
}

QString withoutPresentationSelectors(QString cluster) {
    // The parameter is the function's own copy, so removing in place leaves the caller's string
    // unchanged.
    cluster.remove(QChar(emojiPresentationSelector));
    return cluster;
}

QFont systemFont(double pixelSize, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // NaN would pass through std::clamp unchanged and has no integer value, so non-finite sizes
    // become 1 before the conversion. Of the finite ones, 13.6 gives 14 and 0.3 gives 1.
    const double finiteSize = std::isfinite(pixelSize) ? pixelSize : 1.0;
    // QFont holds pixel sizes as whole numbers; clamp before rounding so a huge value from a
    // hand-edited setting cannot overflow the conversion.
    font.setPixelSize(
        static_cast<int>(std::lround(std::clamp(finiteSize, 1.0, maximumDisplayLength))));
    font.setWeight(weight);
    return font;
}

std::unique_ptr<QTextLayout> layoutText(const QString& text, const QFont& font,
                                        std::optional<double> wrapWidth) {
    QString lines;
    QList<QTextLayout::FormatRange> emojiRanges;
    QTextCharFormat emojiFormat;
    emojiFormat.setFontFamilies({emojiFontFamily()});
    // The colour font has one weight; a synthetic bold would smear its bitmaps.
    emojiFormat.setFontWeight(QFont::Normal);
    for (const QString& cluster : graphemes(text)) {
        // Tests with contains() because a carriage return and line feed form a single cluster.
        // QTextLayout breaks lines at the line separator character, not at "\n".
        if (cluster.contains(u'\n')) {
            lines += QString(cluster).replace(u'\n', QChar::LineSeparator);
        } else if (isEmojiCluster(cluster)) {
            const QString emoji = withoutPresentationSelectors(cluster);
            // Range positions count UTF-16 units in `lines`, not in `text`, because dropped
            // selectors shift everything after them. For U+260E U+FE0F followed by U+1F600, the
            // first emoji takes start 0, length 1; the second starts at 1 with length 2 and
            // extends that range to length 3.
            const auto start = static_cast<int>(lines.size());
            const auto length = static_cast<int>(emoji.size());
            // Neighbouring emoji share one range, so they stay one run of the colour font.
            if (!emojiRanges.isEmpty() &&
                emojiRanges.constLast().start + emojiRanges.constLast().length == start)
                emojiRanges.last().length += length;
            else
                emojiRanges.append({start, length, emojiFormat});
            lines += emoji;
        } else {
            lines += cluster;
        }
    }
    auto layout = std::make_unique<QTextLayout>(lines, font);
    // Formats and wrap mode must be in place before beginLayout(), since they decide how the text
    // is shaped and where it breaks.
    layout->setFormats(emojiRanges);
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    // Keeps the layout data after endLayout(), so later measuring or drawing need not compute it
    // again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (wrapWidth)
            line.setLineWidth(*wrapWidth);
        // Leading has to be switched on before height() is read; blockSize then sees the same
        // setting on the line.
        line.setLeadingIncluded(true);
        line.setPosition({0, y});
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

QSizeF blockSize(const QTextLayout& layout) {
    // QTextLayout creates one line even for an empty string, so without this check an empty text
    // would measure a full line height.
    if (layout.text().isEmpty())
        return {0, 0};
    double width = 0;
    double height = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    return {width, height};
}

QSizeF measure(const QString& text, const QFont& font) {
    // The temporary layout lives until the full expression ends, so the reference stays valid
    // while blockSize reads it.
    return blockSize(*layoutText(text, font));
}

QSizeF measureWrapped(const QString& text, const QFont& font, double wrapWidth) {
    return blockSize(*layoutText(text, font, wrapWidth));
}

QStringList graphemes(const QString& text) {
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    // The finder starts at position 0 and returns -1 after the last boundary. For "e", U+0301, "x"
    // it stops at 2 and 3, which gives two clusters.
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        if (to > from)
            clusters.append(text.mid(from, to - from));
        from = to;
    }
    return clusters;
}

qsizetype graphemeCount(const QString& text) {
    return graphemes(text).size();
}

} // namespace TextMetrics
