// How the process holds on to large image buffers and when it gives them back.
#pragma once

#include <QImage>

// Keeps freed image-sized blocks in the heap for the next capture, mosaic or copy to reuse.
// Call once, first thing in main, before any large buffer is allocated.
void keepLargeBuffersInHeap();

// Backs the heap's large blocks with transparent huge pages: on virtual machines the first
// touch of fresh memory costs one trap per 4 KiB page, about 120 ms for one 4K screen's
// pixels, against under 10 ms in 2 MiB pages. glibc reads the switch only when a program
// starts, so the process starts itself once more with it set (same process id, same
// arguments); where that fails it simply goes on without. Call before any large buffer is
// made and before anything is read from standard input; argv as the program was given it.
void useHugePagesForLargeBuffers(char* const argv[]);

// A new image whose pixels have a mapping of their own in transparent huge pages, for a
// screen-sized image made on a worker thread: a worker's heap gives such a block back to the
// system when it is freed, so each new one would be fresh 4 KiB pages again. Null when the
// size is empty or the memory cannot be had.
[[nodiscard]] QImage imageInHugePages(QSize size, QImage::Format format);

// Hands the heap's free memory back to the system; call when the last capture or editor
// window has closed, so an idle program stays small.
void releaseFreeMemory();
