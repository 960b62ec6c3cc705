/*
 * Defines the lcOcr category that the header declares; messages use "vistrel.ocr".
 */
#include "ocr/OCRLog.h"

Q_LOGGING_CATEGORY(lcOcr, "vistrel.ocr")
