// The stacking of a window the window manager leaves alone (the capture overlay, mapped
// straight over everything without the manager framing and placing it first) against the
// program's other windows, which the manager stacks among its own and so would leave under it.
#pragma once

class QWindow;

// Puts `window` just under `above` (under the frame the window manager put it in, if any).
// Does nothing outside X11 or when either window has no native window.
void stackBelow(QWindow* window, QWindow* above);
