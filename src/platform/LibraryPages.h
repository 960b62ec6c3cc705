// The resident pages of the loaded libraries' code and constant data, and when they are let go:
// all of an engine's libraries when the engine is closed, and what a job alone ran once the job
// is done.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The files of the shared libraries loaded now, as the loader names them.
[[nodiscard]] std::vector<std::string> loadedLibraryFiles();

// Takes the pages of those of `files` that are loaded and that nothing ever writes (their code
// and constant data) out of this process's resident memory: a library that cannot be unloaded
// holds none of them when idle, and a later call into it finds them again in the system's file
// cache. Pages the loader wrote (relocated data, text relocations) and writable data are
// never touched, so nothing the library holds is lost. Returns how many bytes were let go.
std::size_t dropUnwrittenLibraryPages(const std::vector<std::string>& files);

// Notes which of those pages of every loaded library are resident now: the idle program's own,
// which the next capture runs through again.
void rememberIdleLibraryPages();

// Whether rememberIdleLibraryPages has been called.
[[nodiscard]] bool idleLibraryPagesRemembered();

// Takes the pages of every loaded library that nothing ever writes and that were not resident
// when rememberIdleLibraryPages was called (all of a library loaded since) out of resident
// memory, as dropUnwrittenLibraryPages does: the code an editor, a dialog or a recognition ran
// once stays in the system's file cache, not in the idle program. Nothing before that call.
// Returns how many bytes were let go.
std::size_t dropLibraryPagesSinceIdle();
