// The recorder process's library: what the `vistrel` command loads when the program starts it
// to record one file (recording/RecorderProcessLibrary.h).
#include "app/UserDefaults.h"
#include "recording/RecorderProcessLibrary.h"
#include "recording/RecorderProcessMain.h"
#include "shell/StartupChecks.h"

extern "C" __attribute__((visibility("default"))) int vistrelRunRecorder(int argc, char** argv) {
    // The program's own choice of language, made again from the same settings.
    return runRecorderProcess(argc, argv, [] { installInterfaceLanguage(UserDefaults::shared()); });
}

// The type the command calls it through.
static_assert(std::is_same_v<decltype(&vistrelRunRecorder), RecorderEntryPoint>);
