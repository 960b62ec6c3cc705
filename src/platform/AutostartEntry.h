// The XDG autostart entry that starts a program when the user logs in.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct AutostartEntry {
    QString fileName;   // "vistrel.desktop"
    QString name;       // shown by session managers
    QString executable; // absolute path of the program to start
};

// $XDG_CONFIG_HOME/autostart/<fileName>.
[[nodiscard]] QString autostartEntryPath(const QString& fileName);

// One argument of an Exec line: double-quoted with ", `, $ and \ escaped, "%" doubled so it is
// no field code, then escaped as a string value (so a literal backslash becomes four).
[[nodiscard]] QString desktopExecArgument(const QString& argument);

// The desktop entry file's text.
[[nodiscard]] QByteArray autostartEntryContents(const AutostartEntry& entry);

// Writes the entry atomically; the system's reason when it fails.
[[nodiscard]] std::optional<QString> installAutostartEntry(const AutostartEntry& entry);

// Removes the entry; an entry that is not there counts as removed. The system's reason when it
// fails.
[[nodiscard]] std::optional<QString> removeAutostartEntry(const QString& fileName);
