// Folders and files only the user may read: screenshots, recordings, temporary copies.
#pragma once

#include "platform/SystemErrorText.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Creates the folder and every missing parent with mode 0700, then checks it with
// checkPrivateFolder. Returns the reason in the user's words when the folder is not safe to
// use; its contents are left alone.
[[nodiscard]] std::optional<QString> ensurePrivateFolder(const QString& path);

// Checks an existing folder without creating anything: a link, something other than a folder
// or a folder of another user is refused; a folder of ours that others may open is tightened
// to 0700 (the umask may have made it so).
[[nodiscard]] std::optional<QString> checkPrivateFolder(const QString& path);

// Writes the file atomically with mode 0600; returns the reason when it fails, naming the file
// and giving the system's words (a full disk, no permission). The old file stays as it was
// then. A symbolic link or anything but a plain file in the file's place is refused, never
// written through.
[[nodiscard]] std::optional<QString> writePrivateFile(const QString& path, const QByteArray& data);

// The same for a file the user asked for (an exported image): a new file gets the mode the
// umask allows, an existing one keeps its own.
[[nodiscard]] std::optional<QString> writeUserFile(const QString& path, const QByteArray& data);

// Removes what writes killed part way left in the folder: the "<name>.XXXXXX" file QSaveFile
// writes before renaming it over <name>, which stays behind on a file system without unnamed
// temporary files. Only plain files of ours, untouched for a minute, whose <name> the store says
// is one of its own go, so another process's write in progress is left alone. writePrivateFile
// does this for the file it writes, listing each folder only the first time this process writes
// into it (or clears it here) and watching what it could not remove yet.
void removeUnfinishedWrites(const QString& folder,
                            const std::function<bool(const QString& name)>& isStoreFile);

// Creates (or empties) the file with mode 0600 for another library to write, so it is never
// readable by others, whatever the umask; the reason when it cannot.
[[nodiscard]] std::optional<QString> createPrivateFile(const QString& path);

// The entry itself at a path, never a link's target: pruning a folder of ours must neither
// follow a planted link out of it nor keep a stale link for its target's age.
struct FileEntry {
    bool isFolder = false;    // a folder, not a link to one
    bool isPlainFile = false; // a plain file, not a link to one
    QDateTime modified;       // UTC
};

// Nothing when there is no entry or it cannot be read.
[[nodiscard]] std::optional<FileEntry> fileEntryAt(const QString& path);

// The user this process runs as: the owner our private folders must have, and the only user
// whose callers on the session bus are trusted.
[[nodiscard]] uint currentUserId();

// $XDG_RUNTIME_DIR/vistrel, or the user's cache folder when there is no runtime folder;
// never a fixed name in the shared /tmp. Not created here.
[[nodiscard]] QString privateRuntimeFolder();

// $XDG_CACHE_HOME/vistrel: the private folder on disk for large files that must survive a full
// RAM-backed runtime folder and a restart (recordings in progress, clipboard copies). Not created
// here.
[[nodiscard]] QString privateCacheFolder();
