// Splitting text by its UTF-8 length without cutting a user-perceived character.
#pragma once

#include <QString>
#include <QStringList>

// Pieces of at most `limit` UTF-8 bytes, cut between characters; a single character longer
// than the limit is a piece of its own. The empty text gives no pieces.
[[nodiscard]] QStringList chunkLineByUTF8Bytes(const QString& text, qsizetype limit);

// The text itself when it fits; otherwise its non-empty lines packed into pieces joined by
// single line feeds, lines longer than the limit cut as above. Blank lines and the kind of
// line break are lost.
[[nodiscard]] QStringList chunkByUTF8Bytes(const QString& text, qsizetype limit);

[[nodiscard]] qsizetype utf8Length(QStringView text);

// The first `count` user-perceived characters.
[[nodiscard]] QString leadingCharacters(const QString& text, qsizetype count);
