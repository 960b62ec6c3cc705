// Folders and files only the user may read: screenshots, recordings, temporary copies.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Creates the folder (and missing parents) with mode 0700, then checks that it is a real
// folder (not a link), owned by this user, with no group or other permissions. Returns the
// reason in the user's words when the folder is not safe to use; its contents are left alone.
[[nodiscard]] std::optional<QString> ensurePrivateFolder(const QString& path);

// Writes the file atomically with mode 0600; returns the reason when it fails.
[[nodiscard]] std::optional<QString> writePrivateFile(const QString& path, const QByteArray& data);

// $XDG_RUNTIME_DIR/vistrel, or the user's cache folder when there is no runtime folder;
// never a fixed name in the shared /tmp. Not created here.
[[nodiscard]] QString privateRuntimeFolder();
