// Where the program's own libraries lie and how one is loaded, with nothing of Qt: the
// `vistrel` command uses these before it has loaded Qt (platform/EngineLibrary.h builds on them).
#pragma once

#include <string>

// The program's library folder beside the folder of its executable: lib/vistrel under the
// install prefix, and the same place in the build tree.
[[nodiscard]] std::string programLibraryFolderPath();

// The address of `entryPoint` in the library at `path`, loaded for the life of the process
// with every symbol it needs bound at once, so a missing one fails here and not in the middle
// of a job; null with the loader's reason in `problem` when the library or one it needs is
// missing or broken.
[[nodiscard]] void* loadedEntryPoint(const std::string& path, const char* entryPoint,
                                     std::string* problem);
