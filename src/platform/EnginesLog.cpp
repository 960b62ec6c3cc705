/*
 * Defines the log category that the engine library code shares.
 */
#include "platform/EnginesLog.h"

Q_LOGGING_CATEGORY(lcEngines, "vistrel.platform.engines")
