// How the process holds on to large image buffers and when it gives them back.
#pragma once

// Keeps freed image-sized blocks in the heap for the next capture, mosaic or copy to reuse.
// Call once, first thing in main, before any large buffer is allocated.
void keepLargeBuffersInHeap();

// Hands the heap's free memory back to the system; call when the last capture or editor
// window has closed, so an idle program stays small.
void releaseFreeMemory();
