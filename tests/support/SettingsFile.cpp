/*
 * Looks up the settings path afresh on each call and, when writing, creates the missing parent
 * folders before replacing the file's contents.
 */
#include "support/SettingsFile.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vistrel/settings.json");
}

bool writeSettingsFile(const QByteArray& json) {
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    return writeAll(settingsPath(), json);
}
