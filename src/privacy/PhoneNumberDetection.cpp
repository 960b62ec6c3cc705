#include "privacy/PhoneNumberDetection.h"

#include "privacy/PrivacyEngine.h"

namespace PrivacyScanner {

// Without the engine library the scan reports the text check as not run (PrivacyScanner::scan),
// so finding nothing here is never taken for a line without numbers.
QList<TextMatch> detectPhoneNumbers(const QString& line) {
    const PrivacyEngineLibrary* engine = privacyEngineLibrary(nullptr);
    return engine ? engine->detectPhoneNumbers(line) : QList<TextMatch>{};
}

bool isAssignedChineseNumber(const QString& digits) {
    const PrivacyEngineLibrary* engine = privacyEngineLibrary(nullptr);
    return engine && engine->isAssignedChineseNumber(digits);
}

} // namespace PrivacyScanner
