// Where the words the engine was unsure of stand in the recognised text, and how a text view
// marks them for the user to check before copying: the result window and the editor's sidebar
// mark them alike.
#pragma once

#include "ocr/OCRLine.h"
#include "ocr/TextSpan.h"

#include <QList>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// The stretches of `text` (the recognition's layout text: each non-blank row a line of
// `lines`, in order, after its indentation) that the lines mark as unsure. A row that does not
// show its line as recognised (the text was edited) gets no marks.
[[nodiscard]] QList<TextSpan> unsureStretches(const QString& text, const QList<OCRLine>& lines);

// Gives the stretches of `editor`'s text a wavy underline, in place of any marks it had. The
// marks belong to the editor's document, so they stay on their words while the user edits
// around them.
void markUnsureStretches(QPlainTextEdit& editor, const QList<TextSpan>& stretches);

// The note that says what the marks mean, to be shown while a text view has any.
[[nodiscard]] QLabel* makeUnsureNote(QWidget* parent);
