/*
 * Defines the category object behind lcOutput() for the whole program.
 */
#include "output/OutputLog.h"

Q_LOGGING_CATEGORY(lcOutput, "vistrel.output")
