// The engine library's one entry point: what the program reaches of OpenCV and libphonenumber.
// Built into the engine module and, for tests, into the program itself.
#include "privacy/PrivacyEngine.h"

extern "C" __attribute__((visibility("default"))) const PrivacyEngineLibrary*
vistrelPrivacyEngineLibrary() {
    static const PrivacyEngineLibrary library{&PrivacyEngineCode::detectFaces,
                                              &PrivacyEngineCode::detectPhoneNumbers,
                                              &PrivacyEngineCode::isAssignedChineseNumber};
    return &library;
}
