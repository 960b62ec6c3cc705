// What /proc says of another running process, for benchmarks that watch the real program.
#pragma once

#include <QtGlobal>

// Its resident memory in MB; -1 when it cannot be read.
[[nodiscard]] double residentMb(qint64 pid);
// How many files, sockets and pipes it holds open.
[[nodiscard]] int openDescriptors(qint64 pid);
