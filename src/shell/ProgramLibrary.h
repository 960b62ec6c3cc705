// The running program lives in a library of its own beside the engine libraries, which the
// `vistrel` command loads only when no Vistrel runs yet: answering --version or handing a
// command over never maps the widgets, the screen or the sound libraries. The process stays
// the `vistrel` command itself, so `pgrep -x vistrel` finds the running program.
#pragma once

#include "shell/StartRequest.h"

inline constexpr char programLibraryFileName[] = "libvistrel-program.so";
inline constexpr char programEntryPointName[] = "vistrelRunProgram";

// The library's one exported function: runProgram with the start's request.
using ProgramEntryPoint = int (*)(int* argc, char** argv, const StartRequest* request);
