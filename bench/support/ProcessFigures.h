// What /proc says of a running process, for benchmarks that watch the real program or their
// own process.
#pragma once

#include <QtGlobal>

// Its resident memory in MB; -1 when it cannot be read.
[[nodiscard]] double residentMb(qint64 pid);
// How many files, sockets and pipes it holds open.
[[nodiscard]] int openDescriptors(qint64 pid);
// Its peak resident memory in MB since it started or since resetPeakResident; -1 likewise.
[[nodiscard]] double peakResidentMb(qint64 pid);
// Starts its peak resident memory afresh from what it holds now (for this process, or one
// this process may trace).
void resetPeakResident(qint64 pid);
// Whether it has a segment of System V shared memory of at least `bytes` mapped (the X
// server writes screenshots into such a segment).
[[nodiscard]] bool hasSharedSegmentOf(qint64 pid, qint64 bytes);
