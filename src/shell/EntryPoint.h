// The program's entry: reads the command line, hands it to a running Vistrel when there is
// one, or starts the application and runs it until it quits.
#pragma once

// The exit status: 0 on success, 1 when the program cannot run, 2 for a wrong command line.
[[nodiscard]] int runVistrel(int argc, char* argv[]);
