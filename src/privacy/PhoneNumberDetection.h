// Phone numbers in free text as libphonenumber finds them, mainland China by default.
#pragma once

#include "privacy/SensitiveText.h"

namespace PrivacyScanner {

// The numbers in line order, each as written, with its range in the line.
[[nodiscard]] QList<TextMatch> detectPhoneNumbers(const QString& line);

} // namespace PrivacyScanner
