// What /proc says of a running process, for benchmarks that watch the real program or their
// own process.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <functional>

// Its resident memory in MB; -1 when it cannot be read.
[[nodiscard]] double residentMb(qint64 pid);
// Whether it has ended: gone, or a zombie its parent has not yet waited for.
[[nodiscard]] bool hasEnded(qint64 pid);
// How many files, sockets and pipes it holds open.
[[nodiscard]] int openDescriptors(qint64 pid);
// The CPU time it has used so far (user + system, its ended threads included), in seconds; -1
// when it cannot be read.
[[nodiscard]] double cpuSecondsOf(qint64 pid);
// Its peak resident memory in MB since it started or since resetPeakResident; -1 likewise.
[[nodiscard]] double peakResidentMb(qint64 pid);
// Starts its peak resident memory afresh from what it holds now (for this process, or one
// this process may trace).
void resetPeakResident(qint64 pid);

// Its resident memory as /proc/<pid>/status divides it, in MB, all of each counted as the peak
// counts it (shared pages in full): file pages (libraries, fonts), memory of its own (heap,
// stacks, the encoders' frames) and shared memory (the screen grab's segment).
struct ResidentKinds {
    double files = 0;
    double own = 0;
    double shared = 0;
    [[nodiscard]] double total() const { return files + own + shared; }
};
[[nodiscard]] ResidentKinds residentKinds(qint64 pid);

// What its resident memory is made of, in MB: file-backed pages (the libraries' code and data,
// fonts), memory of its own (heap, stacks) and memory shared with the X server (the screen
// grab's segment), each as the process's proportional share.
struct ResidentParts {
    double files = 0;
    double own = 0;
    double sharedWithServer = 0;
};
[[nodiscard]] ResidentParts residentParts(qint64 pid);
[[nodiscard]] QString describe(const ResidentParts& parts);

// One mapping of its address space: the file's name ("" for anonymous memory, "[heap]"…), its
// size in bytes and its resident memory in MB, all of it also where it is shared.
struct Mapping {
    QByteArray name;
    qint64 bytes = 0;
    double residentMb = 0;
};
// Its mappings, in address order; none when it cannot be read.
[[nodiscard]] QList<Mapping> mappings(qint64 pid);
// The resident MB of the mappings `chosen` selects.
[[nodiscard]] double residentMbOf(qint64 pid, const std::function<bool(const Mapping&)>& chosen);
// The mappings holding the most resident memory, largest first, as "name MB, …".
[[nodiscard]] QString largestMappings(qint64 pid, int count = 5);
// Resident MB of each file it maps, and of its memory of its own ("[heap]", "[anonymous]",
// stacks), summed over the file's mappings.
[[nodiscard]] QMap<QByteArray, double> residentByName(qint64 pid);
// What grew most from `before` to `now`, largest first, as "name +MB, …": where a job's memory
// stays.
[[nodiscard]] QString grownSince(const QMap<QByteArray, double>& before,
                                 const QMap<QByteArray, double>& now, int count = 8);
