// The output subsystem's log category, "vistrel.output": clipboard, drag and save files.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOutput)
