// The engine library's one entry point: what the program reaches of libheif. Built into the
// engine module and, for tests, into the program itself.
#include "imaging/HeifEngine.h"

extern "C" __attribute__((visibility("default"))) const HeifEngineLibrary*
vistrelHeifEngineLibrary() {
    static const HeifEngineLibrary library{&HeifEngineCode::encodeHeic,
                                           &HeifEngineCode::decodeHeif};
    return &library;
}
