// The answers the running program gives to other programs: the intents and the images handed
// over on the bus, and the same requests of its own first start. Main thread only.
#pragma once

#include "ocr/services/OCRServiceProvider.h"
#include "shell/IntentRunner.h"
#include "shell/StartRequest.h"

class CommandLineAdaptor;
class RecordingEntries;

class ShellServices {
public:
    explicit ShellServices(std::function<RecordingEntries&()> recording);

    // Sets the adaptor's intent and image handlers.
    void serve(CommandLineAdaptor& adaptor);

    // The intent or image of this start's own command line, once launching has finished;
    // false when it was neither.
    bool performLocally(const StartRequest& request);

private:
    IntentRunner intents_;
    OCRServiceProvider images_;
};
