#include "platform/LineChannel.h"

#include <QTest>

#include <array>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Two ends of one local socket; the far end is a plain descriptor the test writes and reads.
struct SocketPair {
    SocketPair() {
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0);
    }
    ~SocketPair() {
        if (ends[1] >= 0)
            ::close(ends[1]);
    }
    void writeFar(const QByteArray& bytes) const {
        QCOMPARE(::write(ends[1], bytes.constData(), std::size_t(bytes.size())),
                 ssize_t(bytes.size()));
    }
    void closeFar() {
        ::close(ends[1]);
        ends[1] = -1;
    }
    std::array<int, 2> ends{-1, -1};
};

} // namespace

class LineChannelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What arrives in pieces, or several lines at once, comes out a line at a time; what is
    // left without its newline when the far end closes is no line.
    void linesComeWholeWhateverTheChunks() {
        SocketPair pair;
        LineChannel channel(pair.ends[0]);
        pair.writeFar("fir");
        pair.writeFar("st\nsecond\n\nthird\nunfinished");
        pair.closeFar();
        QCOMPARE(channel.readLine(), std::optional<QByteArray>("first"));
        QCOMPARE(channel.readLine(), std::optional<QByteArray>("second"));
        QCOMPARE(channel.readLine(), std::optional<QByteArray>(""));
        QCOMPARE(channel.readLine(), std::optional<QByteArray>("third"));
        QCOMPARE(channel.readLine(), std::nullopt);
        QCOMPARE(channel.readLine(), std::nullopt);
    }

    // A peer that never ends its line cannot make the reader hold unbounded memory.
    void anEndlessLineEndsTheInput() {
        SocketPair pair;
        LineChannel channel(pair.ends[0]);
        const QByteArray chunk(64 * 1024, 'x');
        std::thread writer([&pair, &chunk] {
            for (qsizetype sent = 0; sent <= LineChannel::maximumLineLength + chunk.size();
                 sent += chunk.size()) {
                if (::send(pair.ends[1], chunk.constData(), std::size_t(chunk.size()),
                           MSG_NOSIGNAL) <= 0)
                    return;
            }
        });
        QCOMPARE(channel.readLine(), std::nullopt);
        ::shutdown(pair.ends[1], SHUT_RDWR);
        writer.join();
    }

    // A stop asked for elsewhere ends a read that would wait for ever.
    void aStopEndsAWaitingRead() {
        SocketPair pair;
        LineChannel channel(pair.ends[0]);
        std::array<int, 2> stop{-1, -1};
        QVERIFY(::pipe(stop.data()) == 0);
        QVERIFY(::write(stop[1], "s", 1) == 1);
        QCOMPARE(channel.readLine(stop[0]), std::nullopt);
        ::close(stop[0]);
        ::close(stop[1]);
    }

    // Writing to a far end that has gone fails instead of ending this process with SIGPIPE.
    void writingToAGoneEndFails() {
        SocketPair pair;
        LineChannel channel(pair.ends[0]);
        QVERIFY(channel.writeLine("hello"));
        pair.closeFar();
        QVERIFY(!channel.writeLine("anyone there?"));
    }
};

QTEST_GUILESS_MAIN(LineChannelTest)
#include "tst_line_channel.moc"
