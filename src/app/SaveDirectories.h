// The folders the user chose for screenshots, screen recordings and sound recordings.
// A choice is stored as the folder's absolute path; one that no longer names an existing
// folder is stale and gives the Documents folder instead.
#pragma once

#include <QString>

class UserDefaults;

// The chosen folder, or the user's Documents folder (created when missing); never empty.
[[nodiscard]] QString resolveSaveDirectory(const UserDefaults& defaults, const QString& key);
[[nodiscard]] QString resolveSaveDirectory(const QString& key);

// The folder for display, with the home folder shown as "~".
[[nodiscard]] QString saveDirectoryDisplayPath(const UserDefaults& defaults, const QString& key);
[[nodiscard]] QString saveDirectoryDisplayPath(const QString& key);

// The path shown for a folder: "~" for home, "~/…" below it, else unchanged.
[[nodiscard]] QString displayPathRelativeToHome(const QString& path, const QString& home);
