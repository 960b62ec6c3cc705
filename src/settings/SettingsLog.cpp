/*
 * Defines the logging category by which settings window messages can be filtered.
 */
#include "settings/SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettingsWindow, "vistrel.settings.window")
