// Key names in the key combinations screens show ("Ctrl+Alt+A"). The English model reads the
// l of Ctrl, between the r and the plus, as an i or as "il" at 15 to 18 px ("Ctri+Alt+A"),
// and no dictionary word stands for the name to set it right.
#pragma once

#include <QString>

// `word` with every part between plus signs that reads as a misread Ctrl ("Ctri", "Ctril",
// "Ctr1", "Ctrit", "ctrI", or "ctrl" beside capitalised keys) put right, and a last letter key
// read small beside capitalised keys ("Ctrl+Alt+o") capitalised. Only in a key
// combination, a word with a plus sign between two parts: alone, "Ctri" may be what the
// screen shows.
[[nodiscard]] QString withKeyNamesMended(const QString& word);
