/*
 * Pairs the rows of the text with the recognised lines to turn spans that count within one line
 * into positions in the whole text, then shows such positions in an editor as extra selections.
 * The positions fit an editor only if it already holds the very text they were computed for.
 */
#include "ocr/result/UnsureMarks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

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
            // Needs no bound: the row has a character that is not a space.
            while (row.at(indent).isSpace())
                ++indent;
            // A non-blank row uses up its line even when the two differ, so an edited row loses
            // only its own marks and the rows below stay paired.
            const OCRLine& line = lines.at(next++);
            if (row.mid(indent) == line.text) {
                // In a row starting at 10 with an indentation of 2, a span at 3 of length 4
                // becomes 15 to 19.
                for (const TextSpan& span : line.unsure)
                    if (span.start >= 0 && span.length > 0 && span.end() <= line.text.size())
                        stretches.append({rowStart + indent + span.start, span.length});
            }
        }
        rowStart = rowEnd + 1;
    }
    return stretches;
}

void markUnsureStretches(QPlainTextEdit& editor, const QList<TextSpan>& stretches) {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(224, 123, 0));
    format.setBackground(QColor(255, 214, 102, 90));
    QList<QTextEdit::ExtraSelection> selections;
    for (const TextSpan& stretch : stretches) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(int(stretch.start));
        cursor.setPosition(int(stretch.end()), QTextCursor::KeepAnchor);
        selections.append({cursor, format});
    }
    editor.setExtraSelections(selections);
}

QLabel* makeUnsureNote(QWidget* parent) {
    // Translated under the result window's name, where the note first showed.
    auto* note =
        new QLabel(QCoreApplication::translate(
                       "TextResultView", "带波浪线的字词识别得不够确定，使用前请对照原图核对。"),
                   parent);
    // Recognised and translated text comes from outside: never read as markup.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    return note;
}
