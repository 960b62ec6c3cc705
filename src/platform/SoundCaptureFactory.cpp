#include "platform/EngineLibraryUse.h"
#include "platform/SoundCapture.h"
#include "platform/pulse/SoundEngine.h"

#include <QCoreApplication>

// Defined by the engine code: present here when that code is linked into this program (tests,
// benchmarks), else found in the library loaded by path.
extern "C" const SoundEngineLibrary* vistrelSoundEngineLibrary() __attribute__((weak));

namespace {

EngineUse<SoundEngineLibrary> useSoundEngine(QString* error) {
    static constexpr EngineModule module{
        kSoundEngineLibraryFile, "vistrelSoundEngineLibrary", "libpulse0", "SoundCapture",
        QT_TRANSLATE_NOOP("SoundCapture", "无法录制声音，请安装 %1 软件包后重试（%2）")};
    return useEngine(module, vistrelSoundEngineLibrary, error);
}

// A capture of the library with a use of it: the capture (and with it the sound server's
// thread) goes first, then the use, so the library is never closed under its code.
class CaptureInLibrary final : public SoundCapture {
public:
    CaptureInLibrary(std::unique_ptr<SoundCapture> capture, EngineUse<SoundEngineLibrary> library)
        : library_(std::move(library))
        , capture_(std::move(capture)) {}
    ~CaptureInLibrary() override {
        capture_.reset();
        library_.touch();
    }

    std::int64_t heldBackNs() const override { return capture_->heldBackNs(); }

private:
    EngineUse<SoundEngineLibrary> library_;
    std::unique_ptr<SoundCapture> capture_;
};

} // namespace

std::unique_ptr<SoundCapture> startSoundCapture(const SoundCapture::Request& request,
                                                SoundCapture::ChunkHandler handler,
                                                QString* error) {
    return madeInLibrary<CaptureInLibrary>(
        useSoundEngine(error), error, [&](const SoundEngineLibrary& engine) {
            return engine.start(request, std::move(handler), error);
        });
}

bool microphoneAvailable() {
    QString why;
    return startSoundCapture(
               {.systemSound = false, .microphone = true}, [](const SoundChunk&) {}, &why) !=
           nullptr;
}
