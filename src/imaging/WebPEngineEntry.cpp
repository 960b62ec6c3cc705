// The engine library's one entry point: what the program reaches of libwebp. Built into the
// engine module and, for tests, into the program itself.
#include "imaging/WebPEngine.h"

extern "C" __attribute__((visibility("default"))) const WebPEngineLibrary*
vistrelWebPEngineLibrary() {
    static const WebPEngineLibrary library{&WebPEngineCode::encoderAvailable,
                                           &WebPEngineCode::encode};
    return &library;
}
