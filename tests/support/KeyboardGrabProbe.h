// Asks the X server, from a connection of its own, whether some client holds the keyboard:
// a grab of another client makes ours fail with AlreadyGrabbed.
#pragma once

[[nodiscard]] bool keyboardGrabbedByAnotherClient();
