// A stretch of a text, counted in UTF-16 units, and how it moves when the text around it is
// edited.
#pragma once

#include <QList>
#include <QtGlobal>

#include <algorithm>

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    [[nodiscard]] qsizetype end() const { return start + length; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The spans once `removed` units at `at` were replaced by `inserted` others: those after the
// edit move with it, those across it lose what was removed, and those left empty go.
[[nodiscard]] inline QList<TextSpan> afterEdit(const QList<TextSpan>& spans, qsizetype at,
                                               qsizetype removed, qsizetype inserted) {
    QList<TextSpan> moved;
    for (const TextSpan& span : spans) {
        if (span.end() <= at) {
            moved.append(span);
            continue;
        }
        if (span.start >= at + removed) {
            moved.append({span.start - removed + inserted, span.length});
            continue;
        }
        const qsizetype start = std::min(span.start, at);
        const qsizetype kept =
            span.length - (std::min(span.end(), at + removed) - std::max(span.start, at));
        if (kept > 0)
            moved.append({start, kept});
    }
    return moved;
}
