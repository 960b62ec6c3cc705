// Character error measures of recognised text against the text that was drawn. White space
// is left out on both sides: layout spacing is not what these measure.
#pragma once

#include <QString>

struct CharacterErrors {
    double inOrder = 0;   // edit distance in reading order, per drawn character
    double orderFree = 0; // characters missing or extra, whatever their order, per drawn character
    double found = 0;     // share of the drawn characters that were recognised anywhere
};

[[nodiscard]] CharacterErrors measureCharacterErrors(const QString& truth, const QString& read);
