/*
 * Runs a recording in a child process and turns its output lines into results for the caller. The
 * constructor launches the child and a reading thread, which queues answers under mutex_ and
 * passes a recording that broke off straight to onError. start and stop each write one line, then
 * sleep until an answer is queued or the output ends. Without the expected answer they end the
 * process first and then settle which file is kept.
 */
#include "recording/RecorderProcess.h"

#include "platform/ChildProcess.h"
#include "recording/RecordedContent.h"
#include "recording/RecorderProcessLibrary.h"
#include "recording/RecordingLog.h"

#include <QCoreApplication>
#include <QFile>

using RecorderProcessMessages::Reply;

namespace {

QString endedUnaskedText(bool somethingKept) {
    return somethingKept
               ? QCoreApplication::translate(
                     "RecorderProcess", "录制进程意外结束，录制已中断。已保留中断前录下的内容。")
               : QCoreApplication::translate(
                     "RecorderProcess", "录制进程意外结束，录制已中断。中断前还没有录下任何内容。");
}

} // namespace

RecorderProcess::RecorderProcess(QString program, QStringList arguments, QStringList keptFiles)
    : keptFiles_(std::move(keptFiles)) {
    child_ = ChildProcess::start(
        program, QStringList{QString::fromLatin1(recorderProcessArgument)} + arguments,
        &launchProblem_);
    // The thread starts in the constructor body because it uses mutex_ and answers_, which are
    // declared after reader_ and so are constructed later.
    if (child_)
        reader_ = std::thread([this] { readReplies(); });
    else
        qCWarning(lcRecording) << "the recorder process could not be started:" << launchProblem_;
}

RecorderProcess::~RecorderProcess() {
    endProcess();
}

std::optional<QString> RecorderProcess::start(const QByteArray& startLine) {
    if (!child_)
        return QCoreApplication::translate("RecorderProcess", "无法启动录制进程：%1")
            .arg(launchProblem_);
    child_->lines().writeLine(startLine);
    Reply answer;
    const bool answered = nextAnswer(answer);
    if (answered && answer.kind == Reply::Kind::started) {
        recordsSound_ = answer.recordsSound;
        return std::nullopt;
    }
    // Joins the reading thread before endedUnasked is called below, so the two threads never
    // decide the outcome at the same time.
    endProcess();
    if (answered && answer.kind == Reply::Kind::startFailed)
        return answer.text;
    return endedUnasked().failure;
}

void RecorderProcess::send(RecorderProcessMessages::Command command) {
    if (child_)
        child_->lines().writeLine(RecorderProcessMessages::encodeCommand(command));
}

ScreenRecording::Finished RecorderProcess::stop() {
    if (!child_)
        return {};
    {
        // Set before the command goes out; otherwise the reading thread could take the end that
        // stop asked for as an unasked one and report it.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    send(RecorderProcessMessages::Command::stop);
    Reply answer;
    const bool answered = nextAnswer(answer);
    endProcess();
    if (answered && answer.kind == Reply::Kind::finished)
        return answer.end;
    return endedUnasked();
}

void RecorderProcess::readReplies() {
    while (const auto line = child_->lines().readLine()) {
        const auto reply = RecorderProcessMessages::decodeReply(*line);
        if (!reply) {
            qCWarning(lcRecording) << "the recorder process sent a line that is no answer";
            continue;
        }
        if (reply->kind == Reply::Kind::brokeOff) {
            reportError(reply->text);
            continue;
        }
        const std::lock_guard lock(mutex_);
        started_ = started_ || reply->kind == Reply::Kind::started;
        answers_.push_back(*reply);
        answered_.notify_all();
    }
    // Worked out under the lock but acted on after it, because reportError locks mutex_ itself and
    // a std::mutex cannot be locked twice by one thread.
    bool unasked = false;
    {
        const std::lock_guard lock(mutex_);
        outputEnded_ = true;
        // Between its start and the stop the process ends only when something went wrong.
        unasked = started_ && !stopping_;
        answered_.notify_all();
    }
    if (unasked)
        reportError(*endedUnasked().failure);
}

bool RecorderProcess::nextAnswer(Reply& answer) {
    std::unique_lock lock(mutex_);
    // The queue is checked before the end of the output, so an answer sent just before the process
    // ended is still delivered.
    answered_.wait(lock, [this] { return !answers_.empty() || outputEnded_; });
    if (answers_.empty())
        return false;
    answer = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

void RecorderProcess::reportError(const QString& description) {
    {
        const std::lock_guard lock(mutex_);
        if (errorReported_)
            return;
        // Claimed under the lock, so a recording that breaks off and then ends unasked is reported
        // once. The callback runs unlocked on the reading thread; it must not call stop, which
        // would make that thread join itself.
        errorReported_ = true;
    }
    if (onError)
        onError(description);
}

ScreenRecording::Finished RecorderProcess::endedUnasked() {
    if (!endDecided_) {
        // The files are final once the process is gone. The first that holds something is the
        // recording; any other is an unfinished copy of it (a conversion cut short) or holds
        // nothing, and is removed so that the next start does not offer it as a recording.
        QString kept;
        for (const QString& file : keptFiles_) {
            // Once a file is kept, the rest are removed without being examined. If the first is
            // empty and the second has content, the first is removed and the second kept.
            if (kept.isEmpty() && holdsRecordedContent(file))
                kept = file;
            else if (QFile::exists(file) && !QFile::remove(file))
                qCWarning(lcRecording) << "an unfinished recording file stays:" << file;
        }
        endedUnasked_.failure = endedUnaskedText(!kept.isEmpty());
        endedUnasked_.file = std::move(kept);
        endDecided_ = true;
    }
    return endedUnasked_;
}

void RecorderProcess::endProcess() {
    // After one pass the thread is no longer joinable, so the destructor does nothing more when
    // stop or a failed start has already ended the process.
    if (!child_ || !reader_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    child_->lines().closeWriting();
    reader_.join();
    const int status = child_->wait();
    if (status != 0)
        qCWarning(lcRecording) << "the recorder process ended with status" << status;
}
