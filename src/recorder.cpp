// The recorder process's library: what the `vistrel` command loads when the program starts it
// to record one file (recording/RecorderProcessLibrary.h).
#include "recording/RecorderProcessLibrary.h"
#include "recording/RecorderProcessMain.h"

extern "C" __attribute__((visibility("default"))) int vistrelRunRecorder(int argc, char** argv) {
    return runRecorderProcess(argc, argv);
}

// The type the command calls it through.
static_assert(std::is_same_v<decltype(&vistrelRunRecorder), RecorderEntryPoint>);
