// Phone numbers in free text as libphonenumber finds them, mainland China by default.
#pragma once

#include "privacy/SensitiveText.h"

namespace PrivacyScanner {

// The numbers in line order, each as written, with its range in the line.
[[nodiscard]] QList<TextMatch> detectPhoneNumbers(const QString& line);

// Whether the digits are a number the phone plan of mainland China gives out (area code and
// the first digits of the local number), dialled from inside the country.
[[nodiscard]] bool isAssignedChineseNumber(const QString& digits);

} // namespace PrivacyScanner
