// The leak check of sanitized builds, run when the program itself has ended.
#pragma once

// Libraries loaded at run time (the program's own library, and Qt with it) destroy their
// globals before the check that runs at exit, dropping the pointers through which Qt still
// reaches its live objects; that check would then report those objects as leaked. Checking as
// the program returns sees what a program linked in one piece sees at exit. Later checks,
// the one at exit included, do nothing. Without a leak checker this does nothing.
void checkForLeaksNow();
