#include "support/ProcessFigures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace {

// A field of /proc/<pid>/status given in kB, in MB; -1 when it cannot be read.
double statusMb(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double residentMb(qint64 pid) {
    return statusMb(pid, "VmRSS:");
}

double peakResidentMb(qint64 pid) {
    return statusMb(pid, "VmHWM:");
}

void resetPeakResident(qint64 pid) {
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int openDescriptors(qint64 pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

bool hasSharedSegmentOf(qint64 pid, qint64 bytes) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("/SYSV"))
            continue;
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() == 2 &&
            range[1].toLongLong(nullptr, 16) - range[0].toLongLong(nullptr, 16) >= bytes)
            return true;
    }
    return false;
}
