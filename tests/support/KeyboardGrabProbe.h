// Asks the X server, from a connection of its own, whether some client holds the keyboard:
// a grab of another client makes ours fail with AlreadyGrabbed.
#pragma once

[[nodiscard]] bool keyboardGrabbedByAnotherClient();

// Asks the same of one key combination: another client's passive grab of the keysym's key with
// exactly these modifiers on the root window makes ours fail with Access.
[[nodiscard]] bool keyGrabbedByAnotherClient(unsigned keysym, unsigned modifiers);
