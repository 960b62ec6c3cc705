#include "annotation/TextMetrics.h"

#include <QFontDatabase>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace TextMetrics {

QFont systemFont(double pixelSize, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double finiteSize = std::isfinite(pixelSize) ? pixelSize : 1.0;
    // QFont holds pixel sizes as whole numbers; clamp before rounding so a huge value from a
    // hand-edited setting cannot overflow the conversion.
    font.setPixelSize(static_cast<int>(std::lround(std::clamp(finiteSize, 1.0, 100000.0))));
    font.setWeight(weight);
    return font;
}

std::unique_ptr<QTextLayout> layoutText(const QString& text, const QFont& font,
                                        std::optional<double> wrapWidth) {
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(lines, font);
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (wrapWidth)
            line.setLineWidth(*wrapWidth);
        line.setLeadingIncluded(true);
        line.setPosition({0, y});
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

QSizeF blockSize(const QTextLayout& layout) {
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
    return blockSize(*layoutText(text, font));
}

QSizeF measureWrapped(const QString& text, const QFont& font, double wrapWidth) {
    return blockSize(*layoutText(text, font, wrapWidth));
}

QStringList graphemes(const QString& text) {
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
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
