// This test process's resident memory, for tests that check memory is given back.
#pragma once

#include <QFile>

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own interface (sanitizer/allocator_interface.h, not installed here).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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

// What the process holds in MB: its resident memory, or under the sanitizer, whose allocator
// keeps what is freed in quarantine for a while, what its heap has in use.
[[nodiscard]] inline double heldMb() {
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
    return residentMb();
#endif
}
