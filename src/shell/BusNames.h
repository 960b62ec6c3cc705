// Where the running program answers on the session bus.
#pragma once

#include <QString>

namespace bus {
inline const QString serviceName = QStringLiteral("com.norvexa.vistrel");
inline const QString objectPath = QStringLiteral("/com/norvexa/vistrel");
inline const QString interfaceName = QStringLiteral("com.norvexa.vistrel");
inline const QString runCommandLine = QStringLiteral("RunCommandLine");
} // namespace bus
