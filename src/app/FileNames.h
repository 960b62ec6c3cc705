// File names from the user's template ("${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}").
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class AppSettings;

// The one safe file name the template gives for the extension and date, in the time zone.
// Never empty, never hidden (starting with "."), never a path, always ending with "." and the
// extension (in any letter case), at most 255 bytes.
[[nodiscard]] QString makeFileName(const QString& fileTemplate, const QString& extension,
                                   const QDateTime& date, const QString& displayName,
                                   const QTimeZone& zone = QTimeZone::systemTimeZone());

// The same with the stored template and the application's display name.
[[nodiscard]] QString makeFileName(const QString& extension, const QDateTime& date);
[[nodiscard]] QString makeFileName(const AppSettings& settings, const QString& extension,
                                   const QDateTime& date);
