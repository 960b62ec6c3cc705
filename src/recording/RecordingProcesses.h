// The recorders the program uses: each recording runs in a recorder process of its own
// (recording/RecorderProcess.h), so nothing of it stays in the program once it is over.
#pragma once

#include "recording/Recorders.h"

#include <memory>

// `program` is the `vistrel` command (QCoreApplication::applicationFilePath()).
[[nodiscard]] std::unique_ptr<ScreenRecording>
makeScreenRecordingProcess(const QString& program, const QString& path, RecordingCodec codec,
                           RecordingContainer container);
[[nodiscard]] std::unique_ptr<SoundRecording>
makeSoundRecordingProcess(const QString& program, const QString& path, RecordingAudioFormat format);
