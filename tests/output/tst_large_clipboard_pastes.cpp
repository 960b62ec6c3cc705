// Large copies as other programs paste them: a program that reads the clipboard with its own X
// connection, piece by piece as the protocol has it, sees what the owner sends.
#include "imaging/ImageEncoding.h"
#include "output/ImagePasteboard.h"
#include "platform/ClipboardFormats.h"

#include "support/NoiseImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QTest>
#include <QtConcurrent>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <poll.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// What a pasting program read: the pieces' sizes (one for the whole data in one property) and
// the bytes joined.
struct Pasted {
    QList<qsizetype> pieces;
    QByteArray bytes;
};

// Asks for the clipboard's image/png from a connection of its own and reads it as an ICCCM
// requestor does, deleting each piece to ask for the next. `quitAfter` pieces read, it goes
// away without a word, as a program that crashed. Blocking: for a worker thread while the
// owner's event loop runs.
class RawPaste {
public:
    RawPaste()
        : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        clipboard_ = atom("CLIPBOARD");
        png_ = atom("image/png");
        property_ = atom("VISTREL_TEST_PASTE");
        incr_ = atom("INCR");
    }
    ~RawPaste() { xcb_disconnect(connection_); }
    RawPaste(const RawPaste&) = delete;
    RawPaste& operator=(const RawPaste&) = delete;

    std::optional<Pasted> paste(int quitAfter = -1) {
        xcb_convert_selection(connection_, window_, clipboard_, png_, property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        Reply<xcb_generic_event_t> notified = waitFor(XCB_SELECTION_NOTIFY);
        if (!notified ||
            reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property != property_)
            return std::nullopt;
        Pasted pasted;
        Reply<xcb_get_property_reply_t> first = takeProperty();
        if (!first)
            return std::nullopt;
        if (first->type != incr_) {
            append(pasted, *first);
            return pasted;
        }
        for (;;) {
            if (quitAfter >= 0 && pasted.pieces.size() >= quitAfter)
                return pasted;
            Reply<xcb_get_property_reply_t> piece;
            while (!piece) {
                Reply<xcb_generic_event_t> changed = waitFor(XCB_PROPERTY_NOTIFY);
                if (!changed)
                    return std::nullopt;
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(changed.get());
                if (change->atom == property_ && change->state == XCB_PROPERTY_NEW_VALUE)
                    piece = takeProperty();
            }
            if (xcb_get_property_value_length(piece.get()) == 0)
                return pasted;
            append(pasted, *piece);
        }
    }

private:
    xcb_atom_t atom(const char* name) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The next event of the type; none after 20 s without one.
    Reply<xcb_generic_event_t> waitFor(uint8_t type) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            Reply<xcb_generic_event_t> event(xcb_poll_for_event(connection_));
            if (!event) {
                pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&server, 1, 100);
                continue;
            }
            if ((event->response_type & 0x7f) == type)
                return event;
        }
        return nullptr;
    }

    Reply<xcb_get_property_reply_t> takeProperty() {
        return Reply<xcb_get_property_reply_t>(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 1, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr));
    }

    static void append(Pasted& pasted, xcb_get_property_reply_t& piece) {
        const int length = xcb_get_property_value_length(&piece);
        pasted.pieces.append(length);
        pasted.bytes.append(static_cast<const char*>(xcb_get_property_value(&piece)), length);
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = 0;
    xcb_atom_t png_ = 0;
    xcb_atom_t property_ = 0;
    xcb_atom_t incr_ = 0;
};

QFuture<std::optional<Pasted>> pasteInTheBackground(int quitAfter = -1) {
    return QtConcurrent::run([quitAfter] { return RawPaste().paste(quitAfter); });
}

// The copy's PNG as this program holds it.
std::optional<QByteArray> copyNoise(int width, int height, quint32 seed) {
    return copyImageAsPng(*QGuiApplication::clipboard(), noiseImage(width, height, seed));
}

} // namespace

class LargeClipboardPastesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A large image comes in pieces each a round of the owner, the server and the pasting
    // program can take at once, not in one of the server's largest requests; a small one still
    // comes in one property.
    void aLargeCopyComesInPiecesASmallOneWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("2400x1600 noise") << 2400 << 1600 << true;
        QTest::newRow("200x150 noise") << 200 << 150 << false;
    }

    void aLargeCopyComesInPiecesASmallOneWhole() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, inPieces);
        const std::optional<QByteArray> png = copyNoise(width, height, 5);
        QVERIFY(png.has_value());
        const auto pasting = pasteInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(pasting.isFinished(), 60'000);
        const std::optional<Pasted> pasted = pasting.result();
        QVERIFY(pasted.has_value());
        QCOMPARE(pasted->bytes, *png);
        if (!inPieces) {
            QCOMPARE(pasted->pieces.size(), 1);
            return;
        }
        QVERIFY2(pasted->pieces.size() > 1, qPrintable(QString::number(pasted->pieces.size())));
        for (const qsizetype piece : pasted->pieces)
            QVERIFY2(piece <= 512 * 1024, qPrintable(QString::number(piece)));
    }

    // Two programs pasting at once each get all of the image, whichever asks for its next
    // piece first.
    void pastesAtOnceEachGetTheWholeImage() {
        const std::optional<QByteArray> png = copyNoise(2000, 1500, 8);
        QVERIFY(png.has_value());
        const auto first = pasteInTheBackground();
        const auto second = pasteInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(first.isFinished() && second.isFinished(), 60'000);
        QVERIFY(first.result().has_value() && second.result().has_value());
        QCOMPARE(first.result()->bytes, *png);
        QCOMPARE(second.result()->bytes, *png);
    }

    // A program that goes away in the middle of a paste, or a newer copy that replaces the
    // image meanwhile, leaves later pastes whole: the new image, not the old one.
    void anAbandonedPasteLeavesLaterOnesWhole() {
        QVERIFY(copyNoise(2000, 1500, 9).has_value());
        const auto abandoned = pasteInTheBackground(2);
        QTRY_VERIFY_WITH_TIMEOUT(abandoned.isFinished(), 60'000);
        QVERIFY(abandoned.result().has_value());
        QCOMPARE(abandoned.result()->pieces.size(), 2);

        const auto pastingOld = pasteInTheBackground(1);
        QTRY_VERIFY_WITH_TIMEOUT(pastingOld.isFinished(), 60'000);
        const std::optional<QByteArray> png = copyNoise(1800, 1200, 10);
        QVERIFY(png.has_value());
        const auto pasting = pasteInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(pasting.isFinished(), 60'000);
        QVERIFY(pasting.result().has_value());
        QCOMPARE(pasting.result()->bytes, *png);
    }

    // Work that would hold a paste up waits until no paste is under way: with none, it runs
    // at once; with one under way (here a program that stopped asking, which is given up on
    // after a while), it waits through other pastes begun and finished meanwhile.
    void workAfterTransfersWaitsForAPasteUnderWay() {
        bool ranAtOnce = false;
        afterClipboardTransfers([&] { ranAtOnce = true; });
        QVERIFY(ranAtOnce);

        const std::optional<QByteArray> png = copyNoise(2000, 1500, 12);
        QVERIFY(png.has_value());
        // Kept connected, so that its window is not handed to the next program's.
        auto stalledReader = std::make_shared<RawPaste>();
        const auto stalled = QtConcurrent::run([stalledReader] { return stalledReader->paste(1); });
        QTRY_VERIFY_WITH_TIMEOUT(stalled.isFinished(), 60'000);
        bool ran = false;
        afterClipboardTransfers([&] { ran = true; });
        const auto pasting = pasteInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(pasting.isFinished(), 60'000);
        QCOMPARE(pasting.result()->bytes, *png);
        QVERIFY(!ran);
        QTRY_VERIFY_WITH_TIMEOUT(ran, 60'000);
    }
};

QTEST_MAIN(LargeClipboardPastesTest)
#include "tst_large_clipboard_pastes.moc"
