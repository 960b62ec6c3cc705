// The engine library's one entry point: what the program reaches of OpenCV for the mosaic.
// Built into the engine module and, for tests, into the program itself.
#include "annotation/MosaicEngine.h"

extern "C" __attribute__((visibility("default"))) const MosaicEngineLibrary*
vistrelMosaicEngineLibrary() {
    static const MosaicEngineLibrary library{&MosaicEngineCode::pixellate, &MosaicEngineCode::blur};
    return &library;
}
