/*
 * Switches login start on and off by writing or removing one desktop file, and tells the state
 * from whether that file exists. Writing, removing and checking share one file name, so changing
 * it would leave an entry written earlier in place and unnoticed.
 */
#include "app/LaunchAtLogin.h"

#include "app/AppInfo.h"
#include "platform/AutostartEntry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString entryFileName = QStringLiteral("vistrel.desktop");

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LaunchAtLogin)
};

} // namespace

// toStdString gives UTF-8 and message() decodes UTF-8, so the translated text comes back
// unchanged.
LaunchAtLoginError::LaunchAtLoginError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

void setLaunchAtLogin(bool enabled) {
    setLaunchAtLogin(enabled, QCoreApplication::applicationFilePath());
}

void setLaunchAtLogin(bool enabled, const QString& executable) {
    if (!enabled) {
        if (const auto reason = removeAutostartEntry(entryFileName))
            throw LaunchAtLoginError(Texts::tr("无法关闭登录时启动：%1").arg(*reason));
        return;
    }
    // Checked only when switching on; removal needs no program path.
    if (executable.isEmpty() || !QFileInfo(executable).isAbsolute())
        throw LaunchAtLoginError(Texts::tr("无法开启登录时启动：找不到程序的路径。"));
    if (const auto reason = installAutostartEntry({entryFileName, appDisplayName(), executable}))
        throw LaunchAtLoginError(Texts::tr("无法开启登录时启动：%1").arg(*reason));
}

bool isLaunchAtLoginEnabled() {
    return QFileInfo::exists(autostartEntryPath(entryFileName));
}
