// The in-place editor's log lines (the editor subsystem's category).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInlineEditor)
