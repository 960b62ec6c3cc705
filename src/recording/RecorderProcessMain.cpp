#include "recording/RecorderProcessMain.h"

#include "app/StoredEnum.h"
#include "platform/ChildProcess.h"
#include "platform/ChildSide.h"
#include "platform/FileLock.h"
#include "platform/LibraryPages.h"
#include "platform/LineChannel.h"
#include "platform/PrivateFiles.h"
#include "platform/ProcessMemory.h"
#include "platform/StopSignals.h"
#include "recording/AudioRecorder.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecorderProcessMessages.h"
#include "recording/RecordingEngine.h"
#include "recording/RecordingLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <thread>

using RecorderProcessMessages::Command;
using RecorderProcessMessages::Reply;

namespace {

constexpr int wrongArguments = 2;

// The line to the program, moved off the standard descriptors: a helper the sound server's
// library may start must not hold it open after this process has ended.
class Channel {
public:
    Channel()
        : lines_(takeParentChannel()) {}

    // A program that has gone is not told: the recording still finishes its file.
    void send(const Reply& reply) {
        (void)lines_.writeLine(RecorderProcessMessages::encodeReply(reply));
    }

    // The next command; none once the input has ended or a stop was requested. A line that is
    // no command ends the input too: the program never sends one.
    std::optional<RecorderProcessMessages::CommandLine> next(int stopDescriptor) {
        const auto line = lines_.readLine(stopDescriptor);
        if (!line)
            return std::nullopt;
        return RecorderProcessMessages::decodeCommand(*line);
    }

private:
    LineChannel lines_;
};

// What the process records, whichever kind it is.
struct Recording {
    // First, so that it goes last: the lock is let go only once the recorder has closed its file.
    std::optional<FileLock> folderLock;
    std::unique_ptr<ScreenRecording> screen;
    std::unique_ptr<SoundRecording> sound;

    std::optional<QString> start(const RecorderProcessMessages::CommandLine& command) {
        if (screen)
            return command.request ? screen->start(*command.request)
                                   : std::optional<QString>(QStringLiteral("no start request"));
        return sound->start();
    }
    ScreenRecording::Finished stop() {
        if (screen)
            return screen->stop();
        auto finished = sound->stop();
        return {std::move(finished.file), std::move(finished.failure)};
    }
};

// What the arguments ask to record, or why the process refuses it (in `refusal`).
std::optional<Recording> recordingFromArguments(const QStringList& arguments, QString* refusal) {
    const QString kind = arguments.value(0);
    const QString path = arguments.value(1);
    const bool screen = kind == QLatin1StringView("screen") && arguments.size() == 4;
    const bool sound = kind == QLatin1StringView("sound") && arguments.size() == 3;
    const auto codec = fromRaw<RecordingCodec>(arguments.value(2));
    const auto container = fromRaw<RecordingContainer>(arguments.value(3));
    const auto format = fromRaw<RecordingAudioFormat>(arguments.value(2));
    if (!(screen && codec && container) && !(sound && format)) {
        *refusal = QStringLiteral("not a recording the program asks for");
        return std::nullopt;
    }
    const QString suffix = screen ? toRaw(*container) : toRaw(*format);
    if (const auto refused = refusedRecordingPath(path, recordingsFolder(), {suffix})) {
        *refusal = *refused;
        return std::nullopt;
    }
    // Held until this process ends, however it ends: the program's recovery of leftover
    // recordings leaves the folder alone meanwhile.
    FileLock::Attempt attempt = FileLock::Attempt::failed;
    auto lock = FileLock::tryTake(
        QDir(QFileInfo(path).path()).filePath(QString::fromLatin1(recorderLockFileName)), &attempt);
    if (attempt == FileLock::Attempt::heldElsewhere) {
        *refusal = QStringLiteral("another recorder writes into this folder");
        return std::nullopt;
    }
    if (!lock)
        qCWarning(lcRecording) << "the recording's folder could not be locked";
    if (screen)
        return Recording{std::move(lock), makeInProcessScreenRecording(path, *codec, *container),
                         nullptr};
    return Recording{std::move(lock), nullptr, std::make_unique<AudioRecorder>(path, *format)};
}

int serve(Recording& recording, Channel& channel, const StopSignals& stop) {
    auto command = channel.next(stop.descriptor());
    if (!command || command->command != Command::start)
        return 0;
    const auto reportBreak = [&channel](const QString& description) {
        channel.send({Reply::Kind::brokeOff, false, description, {}});
    };
    if (recording.screen)
        recording.screen->onError = reportBreak;
    else
        recording.sound->onError = reportBreak;
    // Let go before the start as well, once the encoders' libraries are in. Measured with the
    // heap's release after the start, the recorder at its fullest held 10-14 MB less at 1080p
    // (136 MB of heap and frames with the release alone, 122-128 with both); what the start
    // runs of the libraries comes back as it runs.
    RecordingEngine::preload();
    dropUnwrittenLibraryPages(loadedLibraryFiles());
    if (auto failure = recording.start(*command)) {
        channel.send({Reply::Kind::startFailed, false, *failure, {}});
        return 0;
    }
    channel.send({Reply::Kind::started,
                  !recording.screen || recording.screen->recordsSound(),
                  QString(),
                  {}});
    // Loading Qt, FFmpeg and the libraries FFmpeg links (most of which a recording never runs)
    // and setting up left tens of megabytes of their code and constants resident, all counted
    // in this process's peak beside the encoder's frames. Let go now, before the frames pile
    // up: what the recording runs comes back from the system's file cache on its first use.
    dropUnwrittenLibraryPages(loadedLibraryFiles());
    // What the start and the first frames left free in the heap is given back too, and stays
    // so: at 1080p the recorder's heap and frames at its fullest went from 137 to 123-127 MB.
    releaseFreeMemory();
    while ((command = channel.next(stop.descriptor())) && command->command != Command::stop) {
        if (command->command == Command::pause && recording.screen)
            recording.screen->pause();
        else if (command->command == Command::resume && recording.screen)
            recording.screen->resume();
    }
    channel.send({Reply::Kind::finished, false, QString(), recording.stop()});
    return 0;
}

} // namespace

std::optional<QString> refusedRecordingPath(const QString& path, const QString& recordingsRoot,
                                            const QStringList& suffixes) {
    const QFileInfo file(path);
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return QStringLiteral("not a clean absolute path");
    if (!suffixes.contains(file.suffix()) || file.completeBaseName().isEmpty())
        return QStringLiteral("not a recording's file name");
    if (file.exists() || file.isSymLink())
        return QStringLiteral("already exists");
    const QFileInfo folder(file.path());
    const QString root = QFileInfo(recordingsRoot).canonicalFilePath();
    if (root.isEmpty() || !folder.fileName().startsWith(QLatin1StringView("recording-")) ||
        folder.isSymLink() || folder.canonicalPath() != root)
        return QStringLiteral("not in a recording's folder");
    if (const auto unsafe = checkPrivateFolder(folder.filePath()))
        return *unsafe;
    return std::nullopt;
}

int runRecorderProcess(int argc, char** argv, const std::function<void()>& speakInterfaceLanguage) {
    // SIGTERM, like the end of the input, finishes the file before the process ends.
    endWithParentProcess(SIGTERM);
    ignoreBrokenPipes();
    Channel channel;
    const StopSignals stop;
    // The encoders' libraries take the longest to load: they load while the rest is set up, so
    // the recording's start waits for them as little as it did in the program.
    std::jthread encoders(&RecordingEngine::preload);
    QCoreApplication application(argc, argv);
    speakInterfaceLanguage();
    const QStringList arguments = application.arguments().mid(1);
    QString refusal;
    auto recording = recordingFromArguments(arguments, &refusal);
    if (!recording) {
        std::fprintf(stderr, "vistrel: this recorder is started by the program itself (%s)\n",
                     qPrintable(refusal));
        return wrongArguments;
    }
    qCInfo(lcRecording) << "recorder process" << QCoreApplication::applicationPid() << "records"
                        << arguments.value(0);
    return serve(*recording, channel, stop);
}
