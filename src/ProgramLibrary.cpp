// The running program's library: what the `vistrel` command loads when no Vistrel runs yet.
#include "shell/ProgramLibrary.h"
#include "platform/LeakCheck.h"
#include "platform/ProcessMemory.h"
#include "shell/ProgramRun.h"

extern "C" __attribute__((visibility("default"))) int
vistrelRunProgram(int* argc, char** argv, const StartRequest* request) {
    // Before this library starts a thread or makes a buffer of its own.
    keepLargeBuffersInHeap();
    useHugePagesForLargeBuffers();
    const int status = runProgram(*argc, argv, *request);
    checkForLeaksNow();
    return status;
}

// The type the command calls it through.
static_assert(std::is_same_v<decltype(&vistrelRunProgram), ProgramEntryPoint>);
