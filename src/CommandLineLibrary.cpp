// The full command line's library: what the `vistrel` command loads for whatever its quick
// way does not settle.
#include "shell/CommandLineLibrary.h"
#include "platform/LeakCheck.h"
#include "shell/EntryPoint.h"

extern "C" __attribute__((visibility("default"))) int vistrelRunCommandLine(int argc, char** argv) {
    const int status = runVistrel(argc, argv);
    // Done already when this start ran the program, whose library checks as it returns.
    checkForLeaksNow();
    return status;
}

// The type the command calls it through.
static_assert(std::is_same_v<decltype(&vistrelRunCommandLine), CommandLineEntryPoint>);
