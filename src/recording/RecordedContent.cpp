/*
 * Decides from the bytes on disk whether a recording holds anything. The first 12 bytes choose
 * between a walk over WAV chunks and one over ISO media boxes, and both walks seek from header to
 * header without loading the payloads. Of the three verdicts just a certain empty gives false, so
 * an unknown format or a failed read counts as content.
 */
#include "recording/RecordedContent.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

enum class Verdict { content, empty, unknown };

quint32 bigEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Top-level boxes: size (32 bits; 1 = a 64-bit size follows the type, 0 = to the end), type.
Verdict isoMediaVerdict(QFile& file) {
    const qint64 end = file.size();
    qint64 at = 0;
    while (at < end) {
        if (!file.seek(at))
            return Verdict::unknown;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return Verdict::unknown;
        const QByteArray type = header.mid(4, 4);
        qint64 headerSize = 8;
        qint64 size = bigEndian32(header, 0);
        if (size == 1) {
            if (header.size() < 16)
                return Verdict::unknown;
            // A size beyond the signed 64-bit range turns negative here and is refused by the
            // comparison with headerSize.
            size = qint64(qFromBigEndian<quint64>(header.constData() + 8));
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;
        }
        if (size < headerSize)
            return Verdict::unknown;
        const bool media = type == "moof" || type == "mdat";
        // A box cut short by the kill still holds what reached the disk.
        if (media && end - at > headerSize && size > headerSize)
            return Verdict::content;
        // The file ends inside this box, so no other can follow. A moof of 100 bytes at 1000 in a
        // file of 1008 bytes arrives here, since its header is there but none of its payload.
        if (size > end - at)
            return Verdict::empty;
        at += size;
    }
    return Verdict::empty;
}

// RIFF chunks after "RIFF" size "WAVE": id, little-endian size, then the data (padded to even).
Verdict wavVerdict(QFile& file) {
    const qint64 end = file.size();
    qint64 at = 12;
    while (at + 8 <= end) {
        if (!file.seek(at))
            return Verdict::unknown;
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return Verdict::unknown;
        // The bytes present decide, not the size the chunk declares: with this header at 36, a
        // file of 44 bytes is empty and one of 45 has content.
        if (header.startsWith("data"))
            return end > at + 8 ? Verdict::content : Verdict::empty;
        at += 8 + qint64(qFromLittleEndian<quint32>(header.constData() + 4));
        // A chunk at 12 with 17 data bytes ends at 37, so the next starts at 38.
        at += at % 2;
    }
    return Verdict::empty;
}

bool looksLikeIsoMedia(const QByteArray& start) {
    static const QByteArray firstBoxes[] = {"ftyp", "moov", "free", "wide", "mdat", "moof"};
    const QByteArray type = start.mid(4, 4);
    return std::any_of(std::begin(firstBoxes), std::end(firstBoxes),
                       [&type](const QByteArray& box) { return box == type; });
}

} // namespace

bool holdsRecordedContent(const QString& path) {
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray start = file.read(12);
    Verdict verdict = Verdict::unknown;
    if (start.size() == 12 && start.startsWith("RIFF") && start.mid(8, 4) == "WAVE")
        verdict = wavVerdict(file);
    else if (start.size() >= 8 && looksLikeIsoMedia(start))
        verdict = isoMediaVerdict(file);
    else if (start.startsWith("RIFF"))
        verdict = Verdict::empty; // the header itself was cut short
    return verdict != Verdict::empty;
}
