// Where the program's windows keep the pixels they hand to the X server.
#pragma once

// Makes Qt send window contents to the X server over the connection, from buffers in this
// process's heap, instead of through a shared-memory segment per window. Call before the
// QGuiApplication is made; programs started from ours keep their own default.
void keepWindowBuffersInProcessHeap();
