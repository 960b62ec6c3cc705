/*
 * Reads memory, CPU and descriptor figures of a process from /proc and turns them into MB, seconds
 * and short report texts. Every reading opens its file afresh, so two calls may see different
 * moments. An unreadable process gives -1, zeros or an empty result, depending on the function.
 * mappings does the parsing for residentMbOf, largestMappings and residentByName, and grownSince
 * compares two results of the last.
 */
#include "support/ProcessFigures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <unistd.h>

namespace {

// A field of /proc/<pid>/status given in kB, in MB; -1 when it cannot be read.
double statusMb(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // `field` includes its colon, so another field that merely begins with the same letters
        // does not match. "VmRSS:   20480 kB" is cut to "20480 kB", then "20480", which gives 20.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double residentMb(qint64 pid) {
    return statusMb(pid, "VmRSS:");
}

// Clamping turns the -1 of an unreadable field into 0, which keeps it from lowering total().
ResidentKinds residentKinds(qint64 pid) {
    return {std::max(0.0, statusMb(pid, "RssFile:")), std::max(0.0, statusMb(pid, "RssAnon:")),
            std::max(0.0, statusMb(pid, "RssShmem:"))};
}

bool hasEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state …": the name may hold spaces and brackets, the state follows the last.
    const QByteArray line = stat.readAll();
    // The + 2 skips the bracket and the space after it: "42 (a b) S 1" gives "S". If the process
    // went away between open and read, the line is empty, the state too, and it counts as ended.
    const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
    return state.isEmpty() || state == "Z" || state == "X";
}

double cpuSecondsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After "pid (name) ": state is the 3rd field, utime the 14th, stime the 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Index 0 here is field 3, so utime and stime sit at 11 and 12 and at least 13 entries are
    // needed.
    if (fields.size() < 13)
        return -1;
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

double peakResidentMb(qint64 pid) {
    return statusMb(pid, "VmHWM:");
}

void resetPeakResident(qint64 pid) {
    // Writing 5 sets the kernel's peak, VmHWM, back to the current resident size. If the file
    // cannot be opened the old peak stays, and the caller is not told.
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

int openDescriptors(qint64 pid) {
    // The entries are links, and those to sockets and pipes point at no real path; QDir::System is
    // what gets them listed. An unreadable folder counts as 0.
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

ResidentParts residentParts(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    ResidentParts parts;
    if (!rollup.open(QIODevice::ReadOnly))
        return parts;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        // simplified() collapses the padding between key and number, so the number is field 1;
        // value() yields an empty array on shorter lines, which converts to 0.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const double mb = fields.value(1).toDouble() / 1024;
        if (line.startsWith("Pss_File:"))
            parts.files = mb;
        else if (line.startsWith("Pss_Anon:"))
            parts.own = mb;
        else if (line.startsWith("Pss_Shmem:"))
            parts.sharedWithServer = mb;
    }
    return parts;
}

QString describe(const ResidentParts& parts) {
    return QStringLiteral("libraries and files %1, own %2, shared with the X server %3")
        .arg(parts.files, 0, 'f', 1)
        .arg(parts.own, 0, 'f', 1)
        .arg(parts.sharedWithServer, 0, 'f', 1);
}

// In smaps each mapping has a header line, "from-to perms offset device inode name", followed by
// "Key: value" lines. A header appends a Mapping with no resident memory yet, and the Rss line
// after it fills that in.
QList<Mapping> mappings(qint64 pid) {
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QList<Mapping> found;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2 && !line.endsWith(':')) {
            bool fromOk = false;
            bool toOk = false;
            // The addresses are hexadecimal: 00400000-00452000 spans 0x52000, or 335872 bytes.
            // Both must parse for the line to count as a header.
            const qint64 from = range[0].toLongLong(&fromOk, 16);
            const qint64 to = range[1].toLongLong(&toOk, 16);
            if (fromOk && toOk) {
                // The name starts at the sixth field and is joined again because a path may hold
                // spaces; anonymous memory has no sixth field.
                found.append(
                    {fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray(), to - from, 0});
                continue;
            }
        }
        // last() on an empty list is not allowed, so an Rss line counts only once a header was
        // found.
        if (fields.value(0) == "Rss:" && !found.isEmpty())
            found.last().residentMb = fields.value(1).toDouble() / 1024;
    }
    return found;
}

double residentMbOf(qint64 pid, const std::function<bool(const Mapping&)>& chosen) {
    double total = 0;
    for (const Mapping& mapping : mappings(pid))
        total += chosen(mapping) ? mapping.residentMb : 0;
    return total;
}

QString largestMappings(qint64 pid, int count) {
    QList<Mapping> all = mappings(pid);
    std::sort(all.begin(), all.end(),
              [](const Mapping& a, const Mapping& b) { return a.residentMb > b.residentMb; });
    QStringList largest;
    for (const Mapping& mapping : all.mid(0, count)) {
        // Only the part after the last slash is shown. Without a slash lastIndexOf gives -1, so
        // mid(0) keeps a name such as "[heap]" whole.
        const QString name =
            mapping.name.isEmpty()
                ? QStringLiteral("[anonymous]")
                : QString::fromLocal8Bit(mapping.name.mid(mapping.name.lastIndexOf('/') + 1));
        largest.append(QStringLiteral("%1 %2").arg(name).arg(mapping.residentMb, 0, 'f', 1));
    }
    return largest.join(QStringLiteral(", "));
}

QMap<QByteArray, double> residentByName(qint64 pid) {
    QMap<QByteArray, double> byName;
    // A library usually has several mappings, for code and for data; += starts a new name at 0 and
    // adds them up.
    for (const Mapping& mapping : mappings(pid))
        byName[mapping.name.isEmpty() ? QByteArray("[anonymous]") : mapping.name] +=
            mapping.residentMb;
    return byName;
}

QString grownSince(const QMap<QByteArray, double>& before, const QMap<QByteArray, double>& now,
                   int count) {
    QList<std::pair<double, QByteArray>> grown;
    // A name missing from `before` counts as 0 there, so a newly mapped file shows its whole size.
    // Names that shrank, vanished or grew by less than 0.1 MB are left out.
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (const double more = it.value() - before.value(it.key()); more >= 0.1)
            grown.append({more, it.key()});
    // Pairs compare by growth first and by name only on a tie, so this puts the largest growth
    // first.
    std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a > b; });
    QStringList named;
    for (const auto& [more, name] : grown.mid(0, count))
        named.append(QStringLiteral("%1 +%2")
                         .arg(QString::fromLocal8Bit(name.mid(name.lastIndexOf('/') + 1)))
                         .arg(more, 0, 'f', 1));
    return named.isEmpty() ? QStringLiteral("nothing") : named.join(QStringLiteral(", "));
}
