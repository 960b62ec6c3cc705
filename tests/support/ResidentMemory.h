// This test process's resident memory, for tests that check memory is given back.
#pragma once

#include <QFile>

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
