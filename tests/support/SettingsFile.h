// The settings file of the isolated test home, and writing it as another program (or a person)
// would.
#pragma once

#include <QByteArray>
#include <QString>

[[nodiscard]] QString settingsPath();

[[nodiscard]] bool writeSettingsFile(const QByteArray& json);
