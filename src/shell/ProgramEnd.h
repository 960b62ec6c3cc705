// Ending the program. Every road out (the menu's quit, a relaunch, a stop signal from the
// session) comes here, and none of them can be turned back: a window that refuses to close
// must not leave a program running that has already let go of its bus name or its keys.
#pragma once

// Offers every open window its close, then ends the event loop whatever they answered. The
// bus name and the key grabs are released when the loop has ended (aboutToQuit).
void endProgram();
