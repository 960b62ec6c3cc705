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

// The colour emoji font, named wherever emoji are drawn: through the ordinary fallback some
// emoji come out as monochrome glyphs of a text font.
[[nodiscard]] QString emojiFontFamily();

// Whether a grapheme cluster shows as an emoji: one with the emoji presentation selector, a
// keycap, a flag, or a pictograph whose default presentation is emoji. A bare heart or
// smiling face (text by default) and anything with the text presentation selector do not.
[[nodiscard]] bool isEmojiCluster(const QString& cluster);

// The cluster as the colour emoji font takes it: without presentation selectors, which the
// font does not map (the fallback would hand them to a text font and split the sequence).
[[nodiscard]] QString withoutPresentationSelectors(QString cluster);

// The laid-out text: "\n" breaks lines, and with `wrapWidth` lines also wrap at word
// boundaries (inside a word when one word is wider). Emoji clusters are set in the colour emoji
// font, the rest in `font`, so a measured size is the drawn one. Lines are stacked from y = 0
// downwards including the font's leading; draw it with QTextLayout::draw at the block's top-left.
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
