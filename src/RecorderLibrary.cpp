// The recorder process's library: what the `vistrel` command loads when the program starts it
// to record one file (recording/RecorderProcessLibrary.h).
#include "app/UserDefaults.h"
#include "platform/ProcessMemory.h"
#include "recording/RecorderProcessLibrary.h"
#include "recording/RecorderProcessMain.h"
#include "shell/StartupChecks.h"

extern "C" __attribute__((visibility("default"))) int vistrelRunRecorder(int argc, char** argv) {
    // As in the program: a frame's fresh pages cost a trap each in small pages, and the
    // recorder reuses its frames' memory from the heap.
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    // The program's own choice of language, made again from the same settings.
    return runRecorderProcess(argc, argv, [] { installInterfaceLanguage(UserDefaults::shared()); });
}

// The type the command calls it through.
static_assert(std::is_same_v<decltype(&vistrelRunRecorder), RecorderEntryPoint>);
