// Language names for the pickers and notices, in the user's own language, from ICU's data.
#pragma once

#include <QLocale>
#include <QString>

// The name `locale` gives the language identifier (BCP 47, "zh-Hans-CN"); the identifier itself
// when ICU has no name for it.
[[nodiscard]] QString languageDisplayName(const QString& identifier,
                                          const QLocale& locale = QLocale());
