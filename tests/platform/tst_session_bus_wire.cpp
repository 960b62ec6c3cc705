// The session bus's wire format as the `vistrel` command reads it: what a bus may send, and
// what it must not be trusted to send. (Calls and answers on a real bus: tst_quick_hand_over.)
#include "platform/SessionBusWire.h"

#include <QTest>

#include <string>

namespace {

void putUint32(std::string& bytes, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (bigEndian ? 8 * (3 - i) : 8 * i));
}

// A method return to call 3 with one string, as a bus of either byte order writes it.
std::string reply(bool bigEndian, const std::string& text) {
    std::string bytes{bigEndian ? 'B' : 'l', '\2', '\0', '\1'};
    putUint32(bytes, std::uint32_t(4 + text.size() + 1), bigEndian); // the body's length
    putUint32(bytes, 7, bigEndian);                                  // its own serial
    putUint32(bytes, 15, bigEndian);                                 // the fields' length
    bytes += std::string("\5\1u\0", 4);
    putUint32(bytes, 3, bigEndian); // the serial it answers
    bytes += std::string("\10\1g\0\1s\0", 7);
    bytes += '\0'; // to the body's 8-byte boundary
    putUint32(bytes, std::uint32_t(text.size()), bigEndian);
    return bytes + text + '\0';
}

} // namespace

class SessionBusWireTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAnswersInEitherByteOrder_data() {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little-endian") << false;
        QTest::newRow("big-endian") << true;
    }

    void readsAnswersInEitherByteOrder() {
        QFETCH(bool, bigEndian);
        const std::string bytes = reply(bigEndian, "已截取区域");
        QCOMPARE(session_bus::messageLength(bytes), std::optional(bytes.size()));
        const auto message = session_bus::decode(bytes);
        QVERIFY(message);
        QCOMPARE(message->type, session_bus::MessageType::methodReturn);
        QCOMPARE(message->serial, 7U);
        QCOMPARE(message->replySerial, 3U);
        QCOMPARE(message->strings, std::vector<std::string>{"已截取区域"});
    }

    void refusesWhatIsNotAWholeMessage_data() {
        QTest::addColumn<QByteArray>("bytes");
        const std::string good = reply(false, "text");
        const auto withByte = [&](std::size_t at, char value) {
            std::string bytes = good;
            bytes[at] = value;
            return QByteArray::fromStdString(bytes);
        };
        QTest::newRow("a byte short") << QByteArray::fromStdString(good.substr(0, good.size() - 1));
        QTest::newRow("a byte more") << QByteArray::fromStdString(good + '\0');
        QTest::newRow("no byte order") << withByte(0, 'x');
        QTest::newRow("another protocol version") << withByte(3, '\2');
        QTest::newRow("an unknown message type") << withByte(1, '\11');
        QTest::newRow("a string past the end") << withByte(32, '\50');
        QTest::newRow("a string without its nul") << withByte(good.size() - 1, 'x');
        QTest::newRow("a field of a type fields never have") << withByte(18, 'x');
        QTest::newRow("fields longer than the bus allows") << withByte(15, '\177');
        QTest::newRow("a body longer than the bus allows") << withByte(7, '\177');
    }

    void refusesWhatIsNotAWholeMessage() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(session_bus::decode(bytes.toStdString()), std::nullopt);
    }

    // The call as the bus reads it: the length its header announces is its whole length.
    void aCallAnnouncesItsOwnLength() {
        const session_bus::MethodCall call{"com.norvexa.vistrel",
                                           "/com/norvexa/vistrel",
                                           "com.norvexa.vistrel",
                                           "RunCommandLine",
                                           {std::vector<std::string>{"capture-area", "识别"}},
                                           session_bus::noAutoStart};
        const std::string bytes = session_bus::encode(call, 9);
        QCOMPARE(session_bus::messageLength(bytes), std::optional(bytes.size()));
        const auto message = session_bus::decode(bytes);
        QVERIFY(message);
        QCOMPARE(message->type, session_bus::MessageType::methodCall);
        QCOMPARE(message->serial, 9U);
        QCOMPARE(bytes[2], char(session_bus::noAutoStart));
    }
};

QTEST_GUILESS_MAIN(SessionBusWireTest)
#include "tst_session_bus_wire.moc"
