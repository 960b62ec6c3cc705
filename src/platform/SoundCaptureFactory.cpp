#include "platform/EngineLibrary.h"
#include "platform/SoundCapture.h"
#include "platform/pulse/SoundEngine.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const SoundEngineLibrary* vistrelSoundEngineLibrary() __attribute__((weak));

const SoundEngineLibrary* soundEngineLibrary(QString* error) {
    static constexpr EngineModule module{
        kSoundEngineLibraryFile, "vistrelSoundEngineLibrary", "libpulse0", "SoundCapture",
        QT_TRANSLATE_NOOP("SoundCapture", "无法录制声音，请安装 %1 软件包后重试（%2）")};
    return engineTable(module, vistrelSoundEngineLibrary, error);
}

std::unique_ptr<SoundCapture> startSoundCapture(const SoundCapture::Request& request,
                                                SoundCapture::ChunkHandler handler,
                                                QString* error) {
    const SoundEngineLibrary* engine = soundEngineLibrary(error);
    return engine ? engine->start(request, std::move(handler), error) : nullptr;
}

bool microphoneAvailable() {
    QString why;
    return startSoundCapture(
               {.systemSound = false, .microphone = true}, [](const SoundChunk&) {}, &why) !=
           nullptr;
}
