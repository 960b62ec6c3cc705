// The engine libraries' log category, "vistrel.platform.engines": loading a library and using
// it (platform/EngineLibrary.h, platform/EngineLibraryUse.h) write to the same one, so a single
// rule shows an engine's whole life.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEngines)
