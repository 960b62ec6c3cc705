// What a process that ChildProcess started does on its side of the channel to its parent.
#pragma once

// The channel to the parent, taken off the standard input onto a descriptor of its own that
// later programs do not inherit; the standard input and output then read and write nothing.
// A helper this process starts (the sound server's library may start one) would otherwise hold
// the channel open after this process has ended, and the parent would never see it end.
// -1 when the standard input was not open.
[[nodiscard]] int takeParentChannel();

// A parent that has gone makes writes to it fail instead of ending this process mid-file.
void ignoreBrokenPipes();
