/*
 * Holds the single definition of the log category that the header only declares.
 */
#include "editor/EditorLog.h"

Q_LOGGING_CATEGORY(lcEditor, "vistrel.editor")
