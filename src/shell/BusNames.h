// Where the running program answers on the session bus.
#pragma once

#include "shell/BusNameTexts.h"

#include <QString>

namespace Bus {
inline const QString serviceName = QString::fromLatin1(Text::serviceName);
inline const QString objectPath = QString::fromLatin1(Text::objectPath);
inline const QString interfaceName = QString::fromLatin1(Text::interfaceName);
inline const QString runCommandLine = QString::fromLatin1(Text::runCommandLine);
// Runs an intent and answers with its dialog text and value, or fails with intentFailed.
inline const QString runIntent = QString::fromLatin1(Text::runIntent);
// Takes the bytes of an encoded image (never a path) and opens its text in a result window.
inline const QString recognizeImage = QString::fromLatin1(Text::recognizeImage);
inline const QString intentFailed = QString::fromLatin1(Text::intentFailed);
} // namespace Bus
