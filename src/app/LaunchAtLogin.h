// Starting the program when the user logs in, through an XDG autostart entry.
#pragma once

#include <QString>

#include <stdexcept>

class LaunchAtLoginError : public std::runtime_error {
public:
    explicit LaunchAtLoginError(const QString& message);

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
};

// true writes the autostart entry that starts this program's executable, false removes it.
// Throws LaunchAtLoginError with the system's reason when the entry cannot be written or
// removed; the entry is then as the system left it.
void setLaunchAtLogin(bool enabled);

// The same with the program to start given explicitly.
void setLaunchAtLogin(bool enabled, const QString& executable);

// Whether the autostart entry exists.
[[nodiscard]] bool isLaunchAtLoginEnabled();
