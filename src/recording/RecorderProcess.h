// The program's side of one recorder process (recording/RecorderProcessLibrary.h): starts it
// when the recording starts, sends it the commands and waits for its answers. A thread of its
// own takes the process's lines as they come, so a recording that breaks off, or a process that
// ends unasked (a crash, a kill), is reported at once through onError.
#pragma once

#include "recording/RecorderProcessMessages.h"
#include "recording/Recorders.h"

#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class ChildProcess;

class RecorderProcess {
public:
    // Starts the process at once, so that it loads its libraries while the program still
    // prepares the recording. `program` is the `vistrel` command; `arguments` follow
    // recorderProcessArgument. When the process ends without a finished file, the first of
    // `keptFiles` that holds recorded content is handed over with the failure, and the others
    // are removed: list the file that holds the whole recording first.
    RecorderProcess(QString program, QStringList arguments, QStringList keptFiles);
    // A process still running is asked to finish its file (its input ends) and waited for.
    ~RecorderProcess();
    RecorderProcess(const RecorderProcess&) = delete;
    RecorderProcess& operator=(const RecorderProcess&) = delete;

    // Called at most once, from the reading thread; set before start.
    std::function<void(const QString& description)> onError;

    // Sends the process `startLine`. Blocks until it answers: none once it records, else the
    // reason in the user's words.
    [[nodiscard]] std::optional<QString> start(const QByteArray& startLine);
    [[nodiscard]] bool recordsSound() const { return recordsSound_; }
    void send(RecorderProcessMessages::Command command);
    // Blocks until the process has finished the file and ended.
    [[nodiscard]] ScreenRecording::Finished stop();

private:
    void readReplies();
    // The next answer to start or stop; false once the process's output has ended.
    [[nodiscard]] bool nextAnswer(RecorderProcessMessages::Reply& answer);
    void reportError(const QString& description);
    // Decided once, when the process has ended: by the reading thread when the end was unasked,
    // else by stop or start after the reading thread has been joined.
    [[nodiscard]] ScreenRecording::Finished endedUnasked();
    void endProcess();

    const QStringList keptFiles_;
    QString launchProblem_;
    std::unique_ptr<ChildProcess> child_;
    std::thread reader_;
    bool recordsSound_ = false;

    std::mutex mutex_;
    std::condition_variable answered_;
    std::deque<RecorderProcessMessages::Reply> answers_;
    bool started_ = false;
    bool outputEnded_ = false;
    bool stopping_ = false;
    bool errorReported_ = false;
    bool endDecided_ = false;
    ScreenRecording::Finished endedUnasked_;
};
