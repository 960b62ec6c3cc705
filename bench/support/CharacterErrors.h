// Character error measures of recognised text against the text that was drawn. White space
// is left out on both sides: layout spacing is not what these measure.
#pragma once

#include <QString>
#include <QStringList>

struct CharacterErrors {
    double inOrder = 0;   // edit distance in reading order, per drawn character
    double orderFree = 0; // each drawn line against the stretch of the reading closest to it:
                          // edits per drawn character, whatever the order of the lines
    double found = 0;     // share of the drawn characters that were recognised anywhere
};

// `truth` holds the drawn lines in reading order.
[[nodiscard]] CharacterErrors measureCharacterErrors(const QStringList& truth, const QString& read);
