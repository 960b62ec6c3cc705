// The text recognition and translation log category, "vistrel.ocr".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOcr)
