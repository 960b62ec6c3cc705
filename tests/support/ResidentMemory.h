// This test process's resident memory, for tests that check memory is given back.
#pragma once

#include <QFile>

#include <malloc.h>

// VmRSS in MB; -1 when it cannot be read.
[[nodiscard]] inline double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// The glibc heap's blocks in use, in every arena, in MB: what the process holds, without the
// free memory its heaps keep. Meaningless under the sanitizer, whose allocator is its own.
[[nodiscard]] inline double heapInUseMb() {
    const struct mallinfo2 heap = ::mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}
