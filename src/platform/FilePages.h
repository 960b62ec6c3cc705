// The pages of files this process maps only to read them (the fonts FreeType opened for a
// job's text, the font configuration's caches), given back once a job is done.
#pragma once

#include <cstddef>

// Takes the pages of every file mapping that only reads its file out of this process's
// resident memory: mappings without write or execute rights, of files no other mapping of
// the process may write or run (shared libraries keep their code ready for the next job, and
// their relocated pages are never touched), with no page of their own (copied on a write
// before, or swapped out), and never a device's memory or locked pages. What is let go is the
// file's own: the next use finds it again in the system's file cache. Returns how many bytes
// were let go.
std::size_t dropReadOnlyFilePages();

// Closes the fonts no text on screen uses now: Qt keeps an engine for every font it drew with
// (the CJK font's tables and FreeType's face take a megabyte and a half of heap, and the file
// stays mapped), and would keep them for good. Fonts in use are opened again on the next text
// drawn, in a few milliseconds. Main thread only: the cache is the thread's own.
void closeUnusedFonts();
