// The history's manifest.json: a compact JSON array of the captures, oldest first. Each
// object holds "id" (upper-case UUID), "fileName", "createdAt" (seconds since
// 2001-01-01 00:00:00 UTC, with fractions), "width" and "height" (pixels).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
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

// None when the bytes are not such an array or an object misses a key or has a key of the
// wrong type. The manifest is outside input: an entry whose file name is anything but its
// own historyFileName, or whose size is not a positive pixel count, is dropped, so nothing
// outside the folder can ever be named for deletion.
[[nodiscard]] std::optional<QList<CaptureHistoryEntry>> decodeManifest(const QByteArray& bytes);
