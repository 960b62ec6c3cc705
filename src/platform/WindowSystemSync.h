// Waiting for the window system to have carried out what the program asked of it. Another
// connection to the X server (the screen grabber's) sees the program's requests only once the
// server has read and run them: a window hidden a moment ago may still show to it otherwise.
#pragma once

// Sends everything the interface's connection still holds and waits for the server to answer
// after it. Does nothing outside X11.
void waitForWindowSystem();
