/*
 * Runs the relaunch as a fixed sequence of replaceable steps and undoes the releases when the
 * start fails, name first, then keys.
 */
#include "shell/Relaunch.h"

#include "app/AppLog.h"
#include "app/GlobalHotKeys.h"
#include "shell/ProgramEnd.h"
#include "shell/SingleInstance.h"

#include <QProcess>

bool relaunch(const RelaunchSteps& steps) {
    steps.releaseKeys();
    steps.releaseName();
    if (!steps.start()) {
        qCWarning(lcApp) << "could not start a new copy of the program; this one keeps running";
        steps.claimName();
        steps.bindKeys();
        return false;
    }
    steps.quit();
    return true;
}

RelaunchSteps relaunchSteps(SingleInstance& instance, GlobalHotKeys* keys, const QString& program) {
    // The order must match the fields of RelaunchSteps: five of them share the type void(), so
    // swapped entries would still compile.
    return {
        [keys] {
            if (keys)
                keys->unregisterAll();
        },
        [keys] {
            if (keys)
                keys->registerAll();
        },
        [&instance] { instance.release(); },
        [&instance] { (void)instance.claim(); },
        [program] { return QProcess::startDetached(program, {}); },
        &endProgram,
    };
}
