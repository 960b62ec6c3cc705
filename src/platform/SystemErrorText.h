// The system's reasons for failed file operations, worded in the interface language. The C
// library words them in the system's language (and Qt gives some in English whatever the
// language), so the reasons users meet on saving have texts of their own.
#pragma once

#include <QString>

// The reason for an errno value; the C library's own words for the rarer ones.
[[nodiscard]] QString systemErrorText(int error);

// A reason Qt gave for a failed file operation (QFileDevice::errorString()), reworded like
// systemErrorText when it is the text of an errno value; any other text as it is.
[[nodiscard]] QString fileErrorText(const QString& qtText);
