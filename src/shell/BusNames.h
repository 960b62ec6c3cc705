// Where the running program answers on the session bus.
#pragma once

#include <QString>

namespace bus {
inline const QString serviceName = QStringLiteral("com.norvexa.vistrel");
inline const QString objectPath = QStringLiteral("/com/norvexa/vistrel");
inline const QString interfaceName = QStringLiteral("com.norvexa.vistrel");
inline const QString runCommandLine = QStringLiteral("RunCommandLine");
// Runs an intent and answers with its dialog text and value, or fails with intentFailed.
inline const QString runIntent = QStringLiteral("RunIntent");
// Takes the bytes of an encoded image (never a path) and opens its text in a result window.
inline const QString recognizeImage = QStringLiteral("RecognizeImage");
inline const QString intentFailed = QStringLiteral("com.norvexa.vistrel.Error.IntentFailed");
} // namespace bus
