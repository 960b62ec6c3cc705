// The recording preferences as a settings file edited by hand gives them: any file reads as
// values each within its own range, the defaults where a value is missing or spoilt.
#include "app/AppSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename E> void requireKnown(E value) {
    if (toRaw(value).isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    UserDefaults defaults(path);
    const AppSettings settings(defaults);
    requireKnown(settings.recordingCodec());
    requireKnown(settings.recordingContainer());
    requireKnown(settings.recordingAudioFormat());
    requireKnown(settings.recordingFinishedAction());
    if (settings.read(SettingKeys::recordingDelaySeconds) < 0)
        std::abort();
    (void)settings.recordSystemAudio();
    (void)settings.recordMicrophone();
    (void)defaults.lastError();
    return 0;
}
