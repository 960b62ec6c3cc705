// Text drawn with the fonts real screens use, and the service's reading of it.
#pragma once

#include "ocr/OCRService.h"

#include <QFont>
#include <QFutureWatcher>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <numeric>

struct Text {
    QString text;
    QPoint baseline; // y-down, as QPainter draws
    QColor color = Qt::black;
};

inline QFont fontFor(const QString& text, int pixelSize) {
    const bool chinese =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    QFont font(chinese ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

inline QImage render(QSize size, const QList<Text>& texts, QColor page = Qt::white,
                     int pixelSize = 24) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(page);
    QPainter painter(&image);
    for (const Text& t : texts) {
        painter.setFont(fontFor(t.text, pixelSize));
        painter.setPen(t.color);
        painter.drawText(t.baseline, t.text);
    }
    return image;
}

inline OCRResult recognize(const QImage& image) {
    QFuture<OCRResult> future = OCRService::recognizeText(image);
    QFutureWatcher<OCRResult> watcher;
    QSignalSpy finished(&watcher, &QFutureWatcher<OCRResult>::finished);
    watcher.setFuture(future);
    // The event loop keeps turning while the workers recognise.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(watcher.isFinished(), 120000); }();
    return future.resultCount() > 0 ? future.result() : OCRResult{};
}

inline QStringList lineTexts(const OCRResult& result) {
    QStringList texts;
    for (const OCRLine& line : result.lines)
        texts.append(line.text);
    return texts;
}

// Edits (insertions, deletions, substitutions) that turn `a` into `b`.
inline qsizetype editDistance(const QString& a, const QString& b) {
    QList<qsizetype> previous(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<qsizetype> current{i};
        for (qsizetype j = 1; j <= b.size(); ++j)
            current.append(std::min(
                {previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])}));
        previous = current;
    }
    return previous[b.size()];
}

// Why `read` does not hold every line of `expected` in its order, each within `edits` of a
// line read (spaces aside); empty when it does.
inline QString readingOrderFault(const QStringList& read, const QStringList& expected,
                                 qsizetype edits = 2) {
    qsizetype previous = -1;
    for (const QString& line : expected) {
        const QString wanted = QString(line).remove(u' ');
        const auto found = std::find_if(read.begin(), read.end(), [&](const QString& text) {
            return editDistance(QString(text).remove(u' '), wanted) <= edits;
        });
        if (found == read.end())
            return line + QStringLiteral(" not in ") + read.join(QStringLiteral(" | "));
        if (found - read.begin() <= previous)
            return line + QStringLiteral(" out of order in ") + read.join(QStringLiteral(" | "));
        previous = found - read.begin();
    }
    return {};
}
