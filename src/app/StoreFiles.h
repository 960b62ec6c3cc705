// What the stores that keep files beside a manifest (the capture history, the pin library) and
// the drag copies agree on: which names may be opened and deleted in their folder, and where
// records that cannot be used are kept for the user.
#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

// One entry directly inside a folder: not empty, no folder part, no NUL, not "." or "..", not
// hidden. Outside input (a manifest, a drag) never names anything else for opening or deletion.
[[nodiscard]] bool isPlainFileName(const QString& name);

// Beside each manifest, its records that could not be used, as they stood.
inline constexpr char setAsideRecordsName[] = "manifest.set-aside.json";

// Adds the records to those set aside before in the file at path (a compact JSON array);
// the problem when they cannot be kept there, the file then left as it was.
[[nodiscard]] std::optional<QString>
keepSetAsideRecords(const QString& path, const QJsonArray& records, qint64 maxBytes);
