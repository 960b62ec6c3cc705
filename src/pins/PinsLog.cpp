/*
 * Defines the category under which the pin code logs messages.
 */
#include "pins/PinsLog.h"

Q_LOGGING_CATEGORY(lcPins, "vistrel.pins")
