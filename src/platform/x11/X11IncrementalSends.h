// Large clipboard data handed to other programs in pieces (the ICCCM's INCR transfer), sized
// for how fast they arrive rather than for the largest request the server takes (16 MB with
// BIG-REQUESTS, which Qt uses): a piece that large goes through fresh memory in the owner, the
// server and the pasting program, and reaches the pasting program only once all of it has
// reached the server. Pieces about the size of a socket's buffer took a 4K screenshot's PNG
// (17.8 MB) to xclip in 0.35-0.40 s instead of 0.86 s.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <xcb/xcb.h>

class QTimer;

class X11IncrementalSends final : public QObject {
    Q_OBJECT
public:
    // The size of each piece; data no larger than it goes in one property.
    static constexpr qsizetype pieceBytes = 256 * 1024;

    X11IncrementalSends(xcb_connection_t* connection, xcb_atom_t incrAtom,
                        QObject* parent = nullptr);
    ~X11IncrementalSends() override;
    X11IncrementalSends(const X11IncrementalSends&) = delete;
    X11IncrementalSends& operator=(const X11IncrementalSends&) = delete;

    // Puts `data` into the requestor's property, in pieces when it is larger than one: the
    // caller then tells the requestor the property is ready. A send to the same window and
    // property replaces one still under way.
    void start(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, QByteArray data);

    // Takes the requestor's deletion of a piece and puts the next one; whether the event
    // belonged to a send.
    bool handle(const xcb_property_notify_event_t& event);

    [[nodiscard]] int sendsUnderWay() const { return int(sends_.size()); }

Q_SIGNALS:
    // The last send under way has ended, whole or given up on.
    void idle();

private:
    struct Send {
        xcb_atom_t type = XCB_ATOM_NONE;
        QByteArray data;
        qsizetype sent = 0;
        QTimer* patience = nullptr;
    };
    using Key = QPair<xcb_window_t, xcb_atom_t>;

    void putProperty(const Key& key, xcb_atom_t type, const char* bytes, qsizetype length,
                     int format);
    void watchWindow(xcb_window_t window, bool watch);
    void finish(const Key& key);

    xcb_connection_t* connection_;
    xcb_atom_t incrAtom_;
    QHash<Key, Send> sends_;
};
