// The hot keys' log category, "vistrel.hotkeys": the key grabs below and the bindings above
// them write to the same one, so a single rule shows a hot key's whole way.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHotKeys)
