// The full command line lives in a library of its own beside the program's, which the
// `vistrel` command loads only for what its quick way leaves (shell/QuickHandOver.h): --help,
// a wrong command line, recognising a file, a start with nobody running. --version and a
// hot-key command for the running program never load Qt at all.
#pragma once

inline constexpr char commandLineLibraryFileName[] = "libvistrel-command-line.so";
inline constexpr char commandLineEntryPointName[] = "vistrelRunCommandLine";

// The library's one exported function: runVistrel (shell/EntryPoint.h).
using CommandLineEntryPoint = int (*)(int argc, char** argv);
