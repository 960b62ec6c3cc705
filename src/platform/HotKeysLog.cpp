/*
 * Defines the one category object behind the header's declaration.
 */
#include "platform/HotKeysLog.h"

Q_LOGGING_CATEGORY(lcHotKeys, "vistrel.hotkeys")
