// The running program: owns the session's bus name (or hands the start over to a Vistrel that
// took it meanwhile), serves the hot keys, the tray menu and the bus until it quits.
#pragma once

#include "shell/StartRequest.h"

// The exit status, as runVistrel's. `request` is what this start asked for; it is done once the
// program has launched.
[[nodiscard]] int runProgram(int& argc, char* argv[], const StartRequest& request);
