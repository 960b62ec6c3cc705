// The one place where annotation text is laid out, shared by measuring and drawing so the
// two always agree. Sizes are pixels: a font of size s is a QFont whose pixel size is s,
// never a point size, which the screen's resolution would scale.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace TextMetrics {

// The user-interface font at `pixelSize` (rounded to whole pixels, at least 1).
[[nodiscard]] QFont systemFont(double pixelSize, QFont::Weight weight = QFont::Normal);

// The laid-out text: "\n" breaks lines, and with `wrapWidth` lines also wrap at word
// boundaries (inside a word when one word is wider). Lines are stacked from y = 0 downwards
// including the font's leading; draw it with QTextLayout::draw at the block's top-left.
[[nodiscard]] std::unique_ptr<QTextLayout> layoutText(const QString& text, const QFont& font,
                                                      std::optional<double> wrapWidth = {});

// The size of the laid-out block: the widest line by the sum of the line heights; an empty
// text measures (0, 0).
[[nodiscard]] QSizeF blockSize(const QTextLayout& layout);

// The size of `text` laid out without wrapping.
[[nodiscard]] QSizeF measure(const QString& text, const QFont& font);

// The size of `text` laid out wrapping at `wrapWidth`.
[[nodiscard]] QSizeF measureWrapped(const QString& text, const QFont& font, double wrapWidth);

// The number of user-perceived characters (grapheme clusters).
[[nodiscard]] qsizetype graphemeCount(const QString& text);

// The grapheme clusters of `text`, in order.
[[nodiscard]] QStringList graphemes(const QString& text);

} // namespace TextMetrics
