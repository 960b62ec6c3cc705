// The buffers the program's windows hand their pixels to the X server in. Qt's own: a segment
// shared with the server per window (MIT-SHM), which the server reads the frame from. Sent over
// the connection instead, a 4K frame took 20-25 ms more to reach the screen (measured on the
// overlay; 30-60 ms more on a busy machine), even for a window whose segment is new.
#pragma once

class QBackingStore;
class QSize;

// Makes the window's buffer for `size` (in the window's own units) now, its memory mapped in one
// go: a fresh full-screen buffer filled by the first paint page by page held a window's first
// frame back by 8-15 ms at 4K. A buffer already of that size is kept as it is.
void prepareWindowBuffer(QBackingStore& store, const QSize& size);
