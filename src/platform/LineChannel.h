// Lines of text, each ended by a newline, over a local socket this object owns: the talk
// between the program and a process it started. Writing to a side that has gone fails instead
// of raising SIGPIPE.
#pragma once

#include <QByteArray>

#include <mutex>
#include <optional>

class LineChannel {
public:
    explicit LineChannel(int socket)
        : socket_(socket) {}
    ~LineChannel();
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;

    // One line, the newline added; false once the other side no longer reads. Safe from
    // several threads, and beside readLine on another.
    bool writeLine(const QByteArray& line);
    // Blocks for the next line, without its newline; none once the other side has closed its
    // end, or a line grew longer than `maximumLineLength`, or `stopDescriptor` (when not -1)
    // became readable.
    [[nodiscard]] std::optional<QByteArray> readLine(int stopDescriptor = -1);
    // The other side reads the end of its input next.
    void closeWriting();

    static constexpr qsizetype maximumLineLength = 1 << 20;

private:
    const int socket_;
    std::mutex writing_;
    QByteArray pending_;
    bool ended_ = false;
};
