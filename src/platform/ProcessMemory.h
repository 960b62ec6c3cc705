// How the process holds on to large image buffers and when it gives them back.
#pragma once

#include <QImage>

#include <cstddef>
#include <functional>

// Keeps freed image-sized blocks in the heap for the next capture, mosaic or copy to reuse, with
// the worker threads sharing one heap of their own, so what is kept stays bounded. Call once,
// first thing in main, before any large buffer is allocated or thread started.
void keepLargeBuffersInHeap();

// Backs the heap's large blocks with transparent huge pages: on virtual machines the first
// touch of fresh memory costs one trap per 4 KiB page, about 120 ms for one 4K screen's
// pixels, against under 10 ms in 2 MiB pages. The heap's top is grown ahead of need by
// `kHugePageHeapReserveBytes` of address space (no memory until touched) and that stretch is
// advised for huge pages, so the next capture-sized buffers land in it; the process runs on
// as it started, under its own name. Call after keepLargeBuffersInHeap, and again after the
// heap was trimmed (releaseFreeMemory does).
void useHugePagesForLargeBuffers();

// How much heap address space is kept advised for huge pages ahead of the large buffers:
// room for a few 5K screens. Address space only: none of it is resident until touched.
inline constexpr std::size_t kHugePageHeapReserveBytes = 256 * 1024 * 1024;

// A new image whose pixels have a mapping of their own in transparent huge pages, for a
// screen-sized image made on a worker thread: a worker's heap gives such a block back to the
// system when it is freed, so each new one would be fresh 4 KiB pages again. Null when the
// size is empty or the memory cannot be had.
[[nodiscard]] QImage imageInHugePages(QSize size, QImage::Format format);

// Maps every page of a stretch of this process's own memory now, in one call, where the first
// touch would otherwise take a page fault for each: on virtual machines a fault costs tens of
// microseconds, so filling a fresh 4K screen's worth page by page took 15-60 ms, against about
// 2 ms mapped ahead. For memory about to be written whole (a screenshot, a window's buffer);
// partial pages at the ends are left to fault as ever, and a kernel without the call (before
// Linux 5.14) leaves all of it so.
void mapAhead(const void* address, std::size_t length);

// Hands the free memory of every heap, the workers' too, back to the system and keeps the
// huge-page reserve for the next large buffers; call when a job ends (the last capture or editor
// window closed, a pin closed, a recognition or a recording done), so an idle program stays small.
void releaseFreeMemory();

// Runs `release`, which frees what worker threads allocated (an encoder's frames), so that
// their heaps hand the freed memory back to the system as it is freed. A worker thread's heap
// otherwise keeps its free top until the next releaseFreeMemory: large blocks stay in the
// heaps (see keepLargeBuffersInHeap).
void freeGivingMemoryBack(const std::function<void()>& release);

// releaseFreeMemory on the main thread at its event loop's next turn, once the windows and
// objects a job just closed (deleteLater) are gone, and the pages of the files the job only
// read let go (closeUnusedFonts and dropReadOnlyFilePages: the fonts of its text), as well as the
// libraries' code it ran beyond what the idle program holds (dropLibraryPagesSinceIdle); calls
// before that turn make one release. The first release after start, once the start's warm-up is
// done, notes what the idle program holds (rememberIdleLibraryPages) and lets none of it go. Safe
// from any thread: the heap's reserve is kept by the main thread, whose heap it is.
void releaseFreeMemoryLater();
