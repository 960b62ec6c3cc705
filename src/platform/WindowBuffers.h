// Where the program's windows keep the pixels they hand to the X server.
#pragma once

// Makes Qt send window contents to the X server over the connection, from buffers in this
// process's heap, instead of through a shared-memory segment per window. Call before the
// QGuiApplication is made; programs started from ours keep their own default.
void keepWindowBuffersInProcessHeap();

class QBackingStore;
class QSize;

// Makes the window's buffer for `size` (in the window's own units) now, its memory mapped in one
// go: a fresh full-screen buffer filled by the first paint page by page held a window's first
// frame back by 8-15 ms at 4K. A buffer already of that size is kept as it is.
void prepareWindowBuffer(QBackingStore& store, const QSize& size);
