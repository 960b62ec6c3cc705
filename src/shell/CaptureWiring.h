// The capture controller of the running program, over the real screens, clipboard, history
// and dialogs, with its hand-overs to the pins and the editors.
#pragma once

#include "capture/CaptureServices.h"

#include <memory>

class CaptureController;

// The session's services with the pins, the editor window and the in-place editor connected.
[[nodiscard]] CaptureServices captureServices();
[[nodiscard]] std::unique_ptr<CaptureController> makeCaptureController();
