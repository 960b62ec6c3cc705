/*
 * Defines the logging category once for everything that includes its header.
 */
#include "editor/inline/InlineEditorLog.h"

Q_LOGGING_CATEGORY(lcInlineEditor, "vistrel.editor")
