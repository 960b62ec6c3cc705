// The desktop's own sound settings, where the input device and its volume are chosen.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct SoundSettingsProgram {
    QString path;
    QStringList arguments;
};

// The first installed sound settings program found in the search path (the PATH variable when
// empty), in the order PulseAudio's volume control, its Qt sibling, then GNOME's sound panel.
[[nodiscard]] std::optional<SoundSettingsProgram>
findSoundSettingsProgram(const QStringList& searchPath = {});

// Starts it apart from this process; false when it could not be started.
bool openSoundSettings(const SoundSettingsProgram& program);
