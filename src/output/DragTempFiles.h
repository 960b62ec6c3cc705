// The private folder of PNG copies behind clipboard items and drags. Each copy sits in a
// subfolder of its own, so a later copy with the same name never rewrites the file an
// earlier clipboard item or drag still points to.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// <private cache folder>/drag, on disk; created and checked by writeDragTempFile, not here.
[[nodiscard]] QString dragTempFolder();

// How long a copy is kept at least: a day, so a paste later in the session still finds it.
inline constexpr qint64 dragTempLifetimeSeconds = 86400;

// How much the copies may take together: a few full-screen copies of a busy 4K screen. A day
// of copying would otherwise grow the folder to gigabytes.
inline constexpr qint64 dragTempFolderLimitBytes = 256LL * 1024 * 1024;

// Writes the bytes (0600, atomically) to a fresh subfolder of the drag folder under the name
// ("Vistrel.png" when empty) and returns the file's URL; nothing when the folder is not
// private or the write fails, or the name is not a plain file name. Prunes old copies first,
// making room for the new one within the folder's limit.
[[nodiscard]] std::optional<QUrl> writeDragTempFile(const QByteArray& bytes, const QString& name);

// Removes every entry of the folder (subfolders with their contents, hidden names too) last
// modified more than a day before now, then the oldest others until all that is left takes at
// most `keptBytes`. Entries held (DragTempFileHold) and entries whose time cannot be read stay,
// held ones counted; failures are ignored. Does nothing when the folder is missing or not a private
// folder of ours; never creates it.
void pruneDragTempFolder(const QString& folder,
                         const QDateTime& now = QDateTime::currentDateTimeUtc(),
                         qint64 keptBytes = dragTempFolderLimitBytes);

// Keeps the copy at `file` (one writeDragTempFile made) from pruning while it lives, however
// old it grows: a clipboard item that reads its PNG back from the copy needs it for as long as
// the item is on the clipboard. Holds may overlap; any thread.
class DragTempFileHold {
public:
    explicit DragTempFileHold(const QString& file);
    ~DragTempFileHold();
    DragTempFileHold(const DragTempFileHold&) = delete;
    DragTempFileHold& operator=(const DragTempFileHold&) = delete;

private:
    QString entry_;
};

// Removes the copy at `file` (one writeDragTempFile made) with its subfolder: at once, or, while
// a hold keeps it, as the last hold goes. A copy of a picture that was masked since must not
// stay readable for a day; one the clipboard still serves is what a paste gets until another
// program takes the clipboard. Nothing for a path outside the drag folder. Any thread.
void discardDragTempFile(const QString& file);

// "Vistrel-" with the local date and time ("yyyy-MM-dd-HHmmss") and ".png".
[[nodiscard]] QString defaultImageFileName(const QDateTime& now = QDateTime::currentDateTime());
