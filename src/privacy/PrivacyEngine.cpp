#include "privacy/PrivacyEngine.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const PrivacyEngineLibrary* vistrelPrivacyEngineLibrary() __attribute__((weak));

EngineUse<PrivacyEngineLibrary> usePrivacyEngine(QString* error) {
    static constexpr EngineModule module{
        kPrivacyEngineLibraryFile, "vistrelPrivacyEngineLibrary",
        "libopencv-objdetect406 libphonenumber8", "PrivacyScanner",
        QT_TRANSLATE_NOOP("PrivacyScanner", "隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelPrivacyEngineLibrary, error);
}
