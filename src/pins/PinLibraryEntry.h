// One pinned image of the library and the manifest.json that lists them: a pretty-printed JSON
// array of objects with the keys "createdAt" and "lastAccessedAt" (milliseconds since
// 1970-01-01 UTC), "fileName", "id" (upper-case UUID), "pixelHeight", "pixelWidth" and
// "scale" (image pixels per screen point).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>

struct PinLibraryEntry {
    QUuid id;
    QDateTime createdAt;
    QDateTime lastAccessedAt;
    double scale = 1.0;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    QString fileName;

    friend bool operator==(const PinLibraryEntry&, const PinLibraryEntry&) = default;
};

// The smallest scale a pin keeps, so that no window is sized by a division by almost nothing.
inline constexpr double minimumPinScale = 0.01;

// "<UUID>.png" for a new pin; "<UUID>-<second UUID>.png" for the image that replaces one.
[[nodiscard]] QString pinFileName(const QUuid& id);
[[nodiscard]] QString replacedPinFileName(const QUuid& id, const QUuid& revision);

// A name the store may open and delete: a plain file name (isPlainFileName) ending in ".png"
// exactly.
[[nodiscard]] bool isAcceptablePinFileName(const QString& fileName);

[[nodiscard]] QByteArray encodePinManifest(const QList<PinLibraryEntry>& entries);

struct DecodedPinManifest {
    QList<PinLibraryEntry> entries;
    // Records kept out of the entries, as they stood, for the user to see.
    QJsonArray setAside;
};

// The records of a manifest, or none when the bytes are not a JSON array at all. The manifest
// is outside input: a record with a missing or mistyped key, a bad identifier, a file name that
// isAcceptablePinFileName refuses, a scale that is not a finite positive number, or a size that
// is not positive is set aside on its own; of records sharing an identifier or a file the most
// recently used stays and the others are set aside.
[[nodiscard]] std::optional<DecodedPinManifest> decodePinManifest(const QByteArray& bytes);

// Most recently used first; records used at the same moment keep their order.
void sortByLastAccess(QList<PinLibraryEntry>& entries);
