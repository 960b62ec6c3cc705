#include "ocr/FigureRuns.h"

#include "ocr/DoubtfulWords.h"

#include <algorithm>

namespace {

// As sure as the English model must be of a Latin word for it to stand.
constexpr float kSureFigure = 0.85F;

bool isFigureCharacter(QChar c) {
    return c.isDigit() || QStringView(u".,:%+-/").contains(c);
}

// The run's characters' boxes united.
QRectF runBox(const RecognisedWord& word, const FigureRun& run) {
    QRectF box;
    for (qsizetype i = run.start; i < run.end; ++i)
        box = box.united(word.characterBoxes[i]);
    return box;
}

// The run's box with a little of the white around it: the white between it and its neighbours
// is often narrower than a stroke's width away from their ink, and a sliver of a neighbour
// reads as "|" or "1". The margin the engine needs comes after.
QRect runArea(const RecognisedWord& word, const FigureRun& run, const QRect& bounds) {
    const QRectF box = runBox(word, run);
    const double across = 2;
    const double along = std::max(2.0, box.height() / 4);
    return box.adjusted(-across, -along, across, along).toAlignedRect().intersected(bounds);
}

// The area on white with a margin of its height all round: the engine finds no text line
// that touches the image's edge.
QImage onWhite(const QImage& image, const QRect& area) {
    const int margin = area.height();
    QImage framed(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_Grayscale8);
    framed.fill(255);
    for (int y = 0; y < area.height(); ++y)
        std::copy_n(image.constScanLine(area.top() + y) + area.left(), area.width(),
                    framed.scanLine(margin + y) + margin);
    return framed;
}

// The English reading without the separators at its ends that the run does not have there:
// the white beside a figure catches the edge of a comma or a full stop.
QString trimmedLike(QString figure, const QString& run) {
    const auto stray = [](QChar c) { return QStringView(u".,:").contains(c); };
    while (!figure.isEmpty() && stray(figure.back()) && figure.back() != run.back())
        figure.chop(1);
    while (!figure.isEmpty() && stray(figure.front()) && figure.front() != run.front())
        figure.remove(0, 1);
    return figure;
}

} // namespace

QList<FigureRun> percentRuns(const QString& text) {
    QList<FigureRun> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!isFigureCharacter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isFigureCharacter(text[end]))
            ++end;
        const QStringView run = QStringView(text).mid(i, end - i);
        if (run.contains(u'%') &&
            std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit(); }))
            runs.append({i, end});
        i = end;
    }
    return runs;
}

void rereadFigures(const QImage& image, QList<RecognisedWord>& words,
                   const std::function<QList<RecognisedWord>(const QImage&)>& readEnglish) {
    for (RecognisedWord& word : words) {
        if (word.characterBoxes.size() != word.text.size())
            continue;
        const QList<FigureRun> runs = percentRuns(word.text);
        // From the last run back, so the indexes of the runs before stay valid.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const QRect area = runArea(word, *run, image.rect());
            if (area.isEmpty())
                continue;
            const QList<RecognisedWord> again = readEnglish(onWhite(image, area));
            if (again.size() != 1 || again.first().confidence < kSureFigure ||
                !isFigure(again.first().text))
                continue;
            const QString figure =
                trimmedLike(again.first().text, word.text.mid(run->start, run->end - run->start));
            if (!isFigure(figure))
                continue;
            word.text.replace(run->start, run->end - run->start, figure);
            // The run's characters share its box from now on.
            const QRectF box = runBox(word, *run);
            word.characterBoxes.remove(run->start, run->end - run->start);
            word.characterBoxes.insert(run->start, figure.size(), box);
        }
    }
}
