// Another program run beside this one and talked to in lines of text: its standard input and
// output are one local socket to this process, its standard error is this process's own.
// Writing to a child that has gone fails instead of raising SIGPIPE.
#pragma once

#include <QByteArray>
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

    // One line, the newline added; false once the child no longer reads. Safe beside readLine
    // on another thread.
    bool writeLine(const QByteArray& line);
    // Blocks for the child's next line, without its newline; none once its output has ended
    // (it exited or closed it). Lines longer than `maximumLineLength` end the output too.
    [[nodiscard]] std::optional<QByteArray> readLine();
    // The child reads the end of its input next.
    void closeInput();

    // Blocks until the child has ended and reaps it: its exit status, or 128 plus the number
    // of the signal that ended it. Later calls give the same answer.
    int wait();
    // Sends the child a signal unless it has been reaped.
    void signal(int signalNumber);

    static constexpr qsizetype maximumLineLength = 1 << 20;

private:
    ChildProcess(pid_t pid, int socket)
        : pid_(pid)
        , socket_(socket) {}

    const pid_t pid_;
    const int socket_;
    QByteArray pending_;
    bool outputEnded_ = false;
    std::optional<int> status_;
};

// In a child: asks the kernel to send `signalNumber` when the thread that started this process
// ends (with its process). A parent that ended before this call is not seen by it: the child
// learns that from the end of its input.
void endWithParentProcess(int signalNumber);
