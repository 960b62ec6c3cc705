/*
 * Defines the category that capture warnings are logged under.
 */
#include "capture/CaptureLog.h"

Q_LOGGING_CATEGORY(lcCapture, "vistrel.capture")
