// Starting a fresh copy of the program in place of this one (after a change of the interface
// language). This one first lets go of its global keys and the bus name, so the new copy
// becomes the one instance and can grab the keys; when the new copy cannot be started,
// both are taken back and this one keeps running.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class GlobalHotKeys;
class SingleInstance;

struct RelaunchSteps {
    std::function<void()> releaseKeys;
    std::function<void()> bindKeys;
    std::function<void()> releaseName;
    std::function<void()> claimName;
    // Starts the program detached; false when it could not be started.
    std::function<bool()> start;
    std::function<void()> quit;
};

// True when the new copy started and this one is quitting.
bool relaunch(const RelaunchSteps& steps);

// The steps for this process: its instance, its keys, its own executable.
[[nodiscard]] RelaunchSteps relaunchSteps(SingleInstance& instance, GlobalHotKeys* keys,
                                          const QString& program);
