/*
 * Pairs recognised lines with their answers by index and builds the moved, coloured lines to
 * paint, leaving out blank answers.
 */
#include "ocr/translation/TranslatedLines.h"

#include "ocr/OCRLinePalette.h"

QList<OCRTranslatedLine> buildTranslatedLines(const QList<OCRLine>& lines,
                                              const QStringList& translations, const QImage& image,
                                              double dx, double dy) {
    QList<OCRTranslatedLine> result;
    // The shorter list sets the limit: five lines with three answers give at most three results.
    const qsizetype count = std::min(lines.size(), translations.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString text = translations.at(i).trimmed();
        // Skipping shifts what follows, so an index into the result is not an index into `lines`.
        if (text.isEmpty())
            continue;
        const OCRLine& line = lines.at(i);
        OCRTranslatedLine made{translated(line.rect, dx, dy), text, {}, {}};
        if (!image.isNull()) {
            if (const auto palette = OCRLinePalette::sample(image, line)) {
                made.textColor = palette->text;
                made.backgroundColor = palette->background;
            }
        }
        result.append(made);
    }
    return result;
}
