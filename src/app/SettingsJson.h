// The text of the settings file, read with Qt's JSON reader. What that reader refuses in a file
// people edit by hand and other programs write is mended first, so one such spot does not cost
// every other preference: a number a double cannot hold (1e999), the Infinity and NaN Python
// writes, and U+FEFF starting a string or key (which Qt's reader drops).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>

#include <optional>

// The largest settings file read and written; a few kilobytes are in use, so anything near it
// is not our file.
inline constexpr qint64 maxSettingsFileBytes = 4 * 1024 * 1024;

// The object the text holds; nothing when it is not one JSON object. Numbers too large for a
// double read as ±infinity, too small as 0, "Infinity", "-Infinity" and "NaN" as those values.
[[nodiscard]] std::optional<QJsonObject> parseSettingsJson(QByteArrayView text);

// JSON of the object that parseSettingsJson reads back whole: indented for whoever edits it,
// compact when indented would pass maxSettingsFileBytes; nothing when even that would.
// Infinities are written as the largest finite numbers and NaN as null, so the file stays
// JSON every program reads.
[[nodiscard]] std::optional<QByteArray> settingsJsonText(const QJsonObject& object);
