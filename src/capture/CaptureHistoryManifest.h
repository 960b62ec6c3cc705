// The history's manifest.json: a compact JSON array of the captures, oldest first. Each
// object holds "id" (upper-case UUID), "fileName", "createdAt" (seconds since
// 2001-01-01 00:00:00 UTC, with fractions), "width" and "height" (pixels).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

struct CaptureHistoryEntry {
    QUuid id;
    QString fileName;
    QDateTime createdAt;
    int width = 0;
    int height = 0;

    friend bool operator==(const CaptureHistoryEntry&, const CaptureHistoryEntry&) = default;
};

// The only name a capture's file may have: its UUID in upper case, hyphenated, and ".png".
[[nodiscard]] QString historyFileName(const QUuid& id);

[[nodiscard]] QByteArray encodeManifest(const QList<CaptureHistoryEntry>& entries);

struct DecodedManifest {
    QList<CaptureHistoryEntry> entries;
    // Records kept out of the entries, as they stood, for the user to see: a file name other
    // than the record's own, a repeated id, a size or date out of range.
    QJsonArray setAside;
    // The plain file names (no folder) the set-aside records name.
    QStringList setAsideFileNames;
};

// None when the bytes are not such an array or an object misses a key or has a key of the
// wrong type. The manifest is outside input: what can be kept is (the file name may differ
// from historyFileName in case only), the rest (a size that is no whole pixel count among
// them) is set aside, so nothing outside the folder can ever be named for deletion.
[[nodiscard]] std::optional<DecodedManifest> decodeManifest(const QByteArray& bytes);
