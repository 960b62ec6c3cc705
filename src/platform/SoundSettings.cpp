/*
 * Walks a fixed list of programs in order of preference and returns the first one installed, with
 * its full path and arguments, ready to be started as a detached process.
 */
#include "platform/SoundSettings.h"

#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace {

struct Candidate {
    const char* name;
    // GNOME's control centre opens its overview without the panel's name.
    const char* panel;
};

constexpr std::array candidates{
    Candidate{"pavucontrol", nullptr},
    Candidate{"pavucontrol-qt", nullptr},
    Candidate{"gnome-control-center", "sound"},
};

} // namespace

std::optional<SoundSettingsProgram> findSoundSettingsProgram(const QStringList& searchPath) {
    for (const Candidate& candidate : candidates) {
        const QString path =
            QStandardPaths::findExecutable(QString::fromLatin1(candidate.name), searchPath);
        // Not installed, so the next candidate gets its turn; nullopt is returned only when all
        // have failed.
        if (path.isEmpty())
            continue;
        SoundSettingsProgram program{path, {}};
        if (candidate.panel)
            program.arguments.append(QString::fromLatin1(candidate.panel));
        return program;
    }
    return std::nullopt;
}

bool openSoundSettings(const SoundSettingsProgram& program) {
    return QProcess::startDetached(program.path, program.arguments);
}
