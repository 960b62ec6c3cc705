// The libraries of engine code that only some jobs need (text recognition, the privacy check,
// the recorder, image encoders), loaded by path on first use, so the program and every command
// handed to it start without them.
#pragma once

#include <QString>

// The folder the engine libraries are looked for in: $VISTREL_ENGINE_DIR when set, else the
// program's library folder beside its own folder (lib/vistrel under the install prefix, and
// the same place in the build tree).
[[nodiscard]] QString engineLibraryFolder();

// The address of `entryPoint` in the engine library `fileName` of that folder, loaded once for
// the life of the process; null with the loader's reason in `problem` when the library or one
// it needs is missing or broken. Safe from any thread.
[[nodiscard]] void* engineEntryPoint(const QString& fileName, const char* entryPoint,
                                     QString* problem);
