// Another program run beside this one and talked to in lines of text: its standard input and
// output are one local socket to this process (`lines`), its standard error is this process's
// own.
#pragma once

#include "platform/LineChannel.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <sys/types.h>

class ChildProcess {
public:
    // Starts `program` with `arguments` and this process's environment. The start is made on
    // a thread that lives as long as the process, so a child that asks to end with its parent
    // (endWithParentProcess) is not ended when a worker thread that asked for it retires.
    // Null with the reason in `problem` when it could not be started.
    [[nodiscard]] static std::unique_ptr<ChildProcess>
    start(const QString& program, const QStringList& arguments, QString* problem);

    // A child still running is killed and reaped: none outlives its owner.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }

    // The child's input and output.
    [[nodiscard]] LineChannel& lines() { return lines_; }

    // Blocks until the child has ended and reaps it: its exit status, or 128 plus the number
    // of the signal that ended it. Later calls give the same answer.
    int wait();
    // Sends the child a signal unless it has been reaped.
    void signal(int signalNumber);

private:
    ChildProcess(pid_t pid, int socket)
        : pid_(pid)
        , lines_(socket) {}

    const pid_t pid_;
    LineChannel lines_;
    std::optional<int> status_;
};

// In a child: asks the kernel to send `signalNumber` when the thread that started this process
// ends (with its process). A parent that ended before this call is not seen by it: the child
// learns that from the end of its input.
void endWithParentProcess(int signalNumber);
