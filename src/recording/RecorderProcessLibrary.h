// The recorder that runs in a process of its own: the `vistrel` command given the argument
// below loads this library, nothing of the program's, and records one movie or sound file
// (recording/RecorderProcessMain.h). Everything a recording touches, the encoders' and the
// sound server's libraries included, goes when that process ends.
#pragma once

inline constexpr char recorderProcessArgument[] = "--recording-process";
inline constexpr char recorderLibraryFileName[] = "libvistrel-recorder.so";
inline constexpr char recorderEntryPointName[] = "vistrelRunRecorder";

// The library's one exported function: runRecorderProcess with the arguments after the one
// above.
using RecorderEntryPoint = int (*)(int argc, char** argv);
