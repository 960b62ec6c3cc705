#include "ocr/result/UnsureMarks.h"

QList<TextSpan> unsureStretches(const QString& text, const QList<OCRLine>& lines) {
    QList<TextSpan> stretches;
    qsizetype rowStart = 0;
    qsizetype next = 0;
    while (rowStart <= text.size() && next < lines.size()) {
        qsizetype rowEnd = text.indexOf(u'\n', rowStart);
        if (rowEnd < 0)
            rowEnd = text.size();
        const QStringView row = QStringView(text).mid(rowStart, rowEnd - rowStart);
        if (!row.trimmed().isEmpty()) {
            qsizetype indent = 0;
            while (row.at(indent).isSpace())
                ++indent;
            const OCRLine& line = lines.at(next++);
            if (row.mid(indent) == line.text) {
                for (const TextSpan& span : line.unsure)
                    if (span.start >= 0 && span.length > 0 && span.end() <= line.text.size())
                        stretches.append({rowStart + indent + span.start, span.length});
            }
        }
        rowStart = rowEnd + 1;
    }
    return stretches;
}
