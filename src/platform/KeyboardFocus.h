// The keyboard for a window the window manager leaves alone (the in-place editor, mapped past
// the manager): the manager never hands the focus back to such a window when one of its own
// closes, and a request stamped with the program's last event time loses against the focus the
// manager set after it.
#pragma once

class QWindow;

// Gives `window` the keyboard focus as of now. Does nothing outside X11 or without a native
// window.
void takeKeyboardFocus(QWindow* window);
