#include "privacy/PhoneNumberDetection.h"

#include "privacy/PrivacyEngine.h"

namespace PrivacyScanner {

// Without the engine library the scan reports the text check as not run (PrivacyScanner::scan),
// so finding nothing here is never taken for a line without numbers.
QList<TextMatch> detectPhoneNumbers(const QString& line) {
    const EngineUse<PrivacyEngineLibrary> engine = usePrivacyEngine(nullptr);
    if (!engine)
        return {};
    return engine.work(
        [&](const PrivacyEngineLibrary& privacy) { return privacy.detectPhoneNumbers(line); });
}

bool isAssignedChineseNumber(const QString& digits) {
    const EngineUse<PrivacyEngineLibrary> engine = usePrivacyEngine(nullptr);
    if (!engine)
        return false;
    return engine.work([&](const PrivacyEngineLibrary& privacy) {
        return privacy.isAssignedChineseNumber(digits);
    });
}

} // namespace PrivacyScanner
