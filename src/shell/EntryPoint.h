// The `vistrel` command's full command line (beyond its quick way, shell/QuickHandOver.h):
// reads the command line, answers --version and --help, hands a command to the Vistrel that
// already runs in this session, or, when none runs, loads the program from its library and
// runs it until it quits. It needs Qt's core and bus modules alone.
#pragma once

#include "shell/HandOver.h"
#include "shell/StartRequest.h"

#include <optional>

// The exit status: 0 on success, 1 when the program cannot run, 2 for a wrong command line.
[[nodiscard]] int runVistrel(int argc, char* argv[]);

// The exit status of a start whose request went (or failed to go) to the running program,
// with its answer or complaint printed; none when nobody runs and this start is to become the
// one.
[[nodiscard]] std::optional<int> exitStatusOfHandOver(const StartRequest& request,
                                                      const HandOver::Result& result);
