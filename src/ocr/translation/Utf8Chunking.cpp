/*
 * Measures and cuts text by its UTF-8 size while QString stores UTF-16. forEachCharacter walks the
 * grapheme clusters, and both the prefix and the line cutter build on it. chunkByUTF8Bytes splits
 * the text into lines, has each cut to the limit, then packs the parts back together greedily.
 */
#include "ocr/translation/Utf8Chunking.h"

#include <QTextBoundaryFinder>

namespace {

// The visitor returns false to stop early. Its view points into the text and is not to be kept.
template <typename Visit> void forEachCharacter(const QString& text, Visit visit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest as one character
        // keeps the loop moving forward.
        if (end <= start)
            end = text.size();
        if (!visit(QStringView(text).mid(start, end - start)))
            return;
        start = end;
    }
}

// CR and LF count separately, so CR LF leaves an empty line between them, which later yields no
// part.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A surrogate pair is one code point of four bytes, so its second unit is skipped. A
            // lone surrogate counts three, as U+FFFD would. "aé中" is 1 + 2 + 3 = 6.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

QString leadingCharacters(const QString& text, qsizetype count) {
    qsizetype taken = 0;
    qsizetype length = 0;
    forEachCharacter(text, [&](QStringView character) {
        if (taken == count)
            return false;
        ++taken;
        length += character.size();
        return true;
    });
    return text.left(length);
}

QStringList chunkLineByUTF8Bytes(const QString& text, qsizetype limit) {
    QStringList pieces;
    QString current;
    qsizetype currentBytes = 0;
    forEachCharacter(text, [&](QStringView character) {
        const qsizetype bytes = utf8Length(character);
        // The test for an empty piece lets an oversized character in alone. With limit 4, "中文a"
        // gives "中" and "文a", since 3 + 3 exceeds 4 but 3 + 1 does not.
        if (!current.isEmpty() && currentBytes + bytes > limit) {
            pieces.append(current);
            current.clear();
            currentBytes = 0;
        }
        current += character;
        currentBytes += bytes;
        return true;
    });
    if (!current.isEmpty())
        pieces.append(current);
    return pieces;
}

QStringList chunkByUTF8Bytes(const QString& text, qsizetype limit) {
    if (utf8Length(text) <= limit)
        return {text};
    QStringList lines;
    qsizetype lineStart = 0;
    // Runs one past the end so that the last line, which no break closes, is added too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            lines.append(text.mid(lineStart, i - lineStart));
            lineStart = i + 1;
        }
    }
    QStringList pieces;
    QString current;
    qsizetype currentBytes = 0;
    for (const QString& line : lines) {
        for (const QString& part : chunkLineByUTF8Bytes(line, limit)) {
            const qsizetype partBytes = utf8Length(part);
            // The extra 1 is the joining line feed. With limit 5, the lines "ab", "cd", "ef" give
            // "ab\ncd" (2 + 1 + 2 = 5) and then "ef". Two parts of one cut line never join, as the
            // first had no room for the next character.
            const qsizetype candidateBytes =
                current.isEmpty() ? partBytes : currentBytes + 1 + partBytes;
            if (candidateBytes > limit) {
                if (!current.isEmpty())
                    pieces.append(current);
                current = part;
                currentBytes = partBytes;
            } else {
                current = current.isEmpty() ? part : current + u'\n' + part;
                currentBytes = candidateBytes;
            }
        }
    }
    if (!current.isEmpty())
        pieces.append(current);
    return pieces;
}
