// What the stores that keep files beside a manifest (the capture history, the pin library) and
// the drag copies agree on: which names may be opened and deleted in their folder, and where
// records that cannot be used are kept for the user.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// One entry directly inside a folder: not empty, no folder part, no NUL, not "." or "..", not
// hidden. Outside input (a manifest, a drag) never names anything else for opening or deletion.
[[nodiscard]] bool isPlainFileName(const QString& name);

// What reading a store's manifest found: no file at all, a file that cannot be opened (the
// system's words), or its bytes, which are none when the file is larger than the limit (then it
// is not a manifest of ours, and no more of it than the limit is read).
struct ManifestRead {
    bool missing = false;
    std::optional<QString> openProblem;
    std::optional<QByteArray> bytes;
};
[[nodiscard]] ManifestRead readManifestFile(const QString& path, qint64 maxBytes);

// A record's pixel width or height: a whole number from 1 to 2^20 (larger than any screen), as
// the stores write it. Anything else (a fraction, text, a number beyond any image) is none, and
// the record is set aside rather than guessed at.
[[nodiscard]] std::optional<int> pixelCount(const QJsonValue& value);

// Beside each manifest, its records that could not be used, as they stood.
inline constexpr char setAsideRecordsName[] = "manifest.set-aside.json";

// Adds the records to those set aside before in the file at path (a compact JSON array);
// the problem when they cannot be kept there, the file then left as it was.
[[nodiscard]] std::optional<QString>
keepSetAsideRecords(const QString& path, const QJsonArray& records, qint64 maxBytes);

// A few copies of a file that could not be read are kept beside it, never more: a file that
// keeps being spoilt must not fill the disk.
inline constexpr int maxUnreadableCopies = 3;

// Copies the file that could not be read to "<name>.unreadable-<UTC date and time>" beside it,
// where no write of ours replaces it, then removes the oldest of its copies beyond
// maxUnreadableCopies. The file itself stays until its owner writes a new one over it, so a
// failed write loses nothing. The copy's path; none when no copy could be made.
[[nodiscard]] std::optional<QString> keepUnreadableCopy(const QString& path, const QDateTime& now);

// Removes every copy keepUnreadableCopy kept of the file.
void removeUnreadableCopies(const QString& path);

// A file of a store's folder as listing it found it.
struct StoredFile {
    QString fileName;
    QDateTime modified; // UTC
};

// The plain files (not links, not folders) in the folder whose names `accepts` takes.
[[nodiscard]] QList<StoredFile> storedFilesIn(const QString& folder,
                                              const std::function<bool(const QString&)>& accepts);

// How long a file of ours that no record lists is left alone: another instance may be between
// writing it and writing the record that lists it.
inline constexpr qint64 unlistedFileGraceSeconds = 5 * 60;

// Removes the files of the folder that `isOurs` takes, `listed` does not hold (compared in
// lower case) and nothing touched for unlistedFileGraceSeconds before `now`: captures and
// images a killed write left behind, which nothing would ever show or remove.
void removeUnlistedFiles(const QString& folder, const QSet<QString>& listedLowerCase,
                         const std::function<bool(const QString&)>& isOurs, const QDateTime& now);

// The file names (in lower case) that the records set aside in the file at path name: their
// files stay where they are for the user.
[[nodiscard]] QSet<QString> fileNamesOfSetAsideRecords(const QString& path, qint64 maxBytes);
