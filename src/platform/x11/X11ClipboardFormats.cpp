/*
 * Steps in front of Qt for requests to the CLIPBOARD selection while the item given to
 * keepToOwnFormats is still on the clipboard. The native event filter lists the item's own
 * targets, refuses any other, and parks requests for data still being made. Parked requests are
 * sent back to the selection's owner once the item is ready, and so pass through the filter again.
 * Large data that is not text goes out through X11IncrementalSends; what remains is left to Qt.
 */
#include "platform/x11/X11ClipboardFormats.h"

#include "platform/DeferredMimeData.h"
#include "platform/x11/X11IncrementalSends.h"
#include "platform/x11/XcbHandles.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <array>
#include <cstring>
#include <utility>

// atom() already runs while sends_ is being initialised, so connection_ and atoms_ have to be
// declared ahead of sends_ in the class.
X11ClipboardFormats::X11ClipboardFormats(xcb_connection_t* connection, QObject* parent)
    : QObject(parent)
    , connection_(connection)
    , sends_(new X11IncrementalSends(connection, atom(QStringLiteral("INCR")), this)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The list is emptied before the callbacks run, so one that calls whenSendsEnd again adds to a
    // new list, not to the one being walked.
    connect(sends_, &X11IncrementalSends::idle, this, [this] {
        for (const std::function<void()>& then : std::exchange(afterSends_, {}))
            then();
    });
}

// With no send under way the callback runs before this returns; otherwise it waits for idle.
void X11ClipboardFormats::whenSendsEnd(std::function<void()> then) {
    if (sends_->sendsUnderWay() == 0)
        then();
    else
        afterSends_.append(std::move(then));
}

void X11ClipboardFormats::keepToOwnFormats(const QMimeData& item) {
    // Whoever waited for the item before is answered by what is on the clipboard now.
    releaseHeld();
    // Without this, the old item's ready or destroyed signal would release requests held for the
    // new one.
    if (item_)
        disconnect(item_, nullptr, this, nullptr);
    item_ = &item;
    if (const auto* deferred = qobject_cast<const DeferredMimeData*>(&item)) {
        // Only a deferred item can have requests held. Its destruction releases them as well, so
        // that no requestor is left waiting for data that will never be made.
        connect(deferred, &DeferredMimeData::ready, this, &X11ClipboardFormats::releaseHeld);
        connect(deferred, &QObject::destroyed, this, &X11ClipboardFormats::releaseHeld);
    }
}

// A request carries only an atom, so the format is found by interning each name and comparing. A
// target that is no format of the item, such as TIMESTAMP, is not being made.
bool X11ClipboardFormats::isBeingMade(const QMimeData& item, xcb_atom_t target) {
    const auto* deferred = qobject_cast<const DeferredMimeData*>(&item);
    if (!deferred)
        return false;
    for (const QString& format : item.formats()) {
        if (atom(format) == target)
            return !deferred->isReadyFor(format);
    }
    return false;
}

void X11ClipboardFormats::releaseHeld() {
    if (held_.isEmpty())
        return;
    // Every held request goes back, whichever format became ready. One whose format is still being
    // made is held again when it returns, in the list emptied here.
    for (const std::array<char, 32>& request : std::exchange(held_, {})) {
        const auto& fields =
            *reinterpret_cast<const xcb_selection_request_event_t*>(request.data());
        // With an empty event mask the server delivers the event to the client that created the
        // owner window, which brings it back to this filter.
        xcb_send_event(connection_, 0, fields.owner, XCB_EVENT_MASK_NO_EVENT, request.data());
    }
    xcb_flush(connection_);
}

// The first use of a name waits for a round trip to the server; later ones come from atoms_. A
// failure is not stored, so the next call asks again.
xcb_atom_t X11ClipboardFormats::atom(const QString& name) {
    if (const auto known = atoms_.constFind(name); known != atoms_.constEnd())
        return *known;
    const QByteArray latin = name.toLatin1();
    const auto reply = xcbReply(xcb_intern_atom_reply, connection_,
                                xcb_intern_atom(connection_, 0, latin.size(), latin.constData()));
    const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (interned != XCB_ATOM_NONE)
        atoms_.insert(name, interned);
    return interned;
}

QList<xcb_atom_t> X11ClipboardFormats::offeredTargets(const QMimeData& item) {
    QList<xcb_atom_t> targets{atom(QStringLiteral("TARGETS")), atom(QStringLiteral("TIMESTAMP"))};
    for (const QString& format : item.formats())
        targets.append(atom(format));
    // Formats whose atom could not be interned are dropped, so 0 is never offered as a target.
    targets.removeAll(XCB_ATOM_NONE);
    return targets;
}

// A property of XCB_ATOM_NONE tells the requestor that the conversion was refused. With any other,
// the property has to be set up before this is called, since the requestor reads it on this
// notice.
void X11ClipboardFormats::answer(const xcb_selection_request_event_t& request,
                                 xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    // The server copies a full 32-byte event from what it is given.
    std::array<char, 32> event{};
    // The notify struct takes 24 bytes; the last 8 of the event stay zero.
    std::memcpy(event.data(), &notify, sizeof notify);
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.data());
    xcb_flush(connection_);
}

bool X11ClipboardFormats::sendLargeData(const QMimeData& item,
                                        const xcb_selection_request_event_t& request,
                                        xcb_atom_t property) {
    for (const QString& format : item.formats()) {
        // Text is Qt's to convert as the requestor asked.
        if (atom(format) != request.target || format.startsWith(QLatin1String("text/")))
            continue;
        QByteArray data = item.data(format);
        // Data of exactly pieceBytes still goes to Qt; one byte more is sent in pieces.
        if (data.size() <= X11IncrementalSends::pieceBytes)
            return false;
        sends_->start(request.requestor, property, request.target, std::move(data));
        answer(request, property);
        return true;
    }
    return false;
}

// Returning true keeps the event from Qt, so each path that has answered or held a request must do
// so, and false leaves the answer to Qt.
bool X11ClipboardFormats::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // A send outlives the item it came from.
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
        return sends_->handle(*reinterpret_cast<const xcb_property_notify_event_t*>(event));
    // An event sent by a client has the high bit set: a released request arrives as 158 (30 +
    // 128), and the mask brings it back to 30, XCB_SELECTION_REQUEST.
    if (!item_ || (event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
        return false;
    const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (request.selection != atom(QStringLiteral("CLIPBOARD")))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Once something else is on the clipboard, requests are Qt's alone, even though item_ is still
    // set.
    if (!clipboard || clipboard->mimeData(QClipboard::Clipboard) != item_)
        return false;

    const QList<xcb_atom_t> targets = offeredTargets(*item_);
    // Clients older than the ICCCM's second edition name no property: the target stands in.
    const xcb_atom_t property =
        request.property != XCB_ATOM_NONE ? request.property : request.target;
    if (request.target == atom(QStringLiteral("TARGETS"))) {
        // The length counts 32-bit atoms, not bytes: two formats plus TARGETS and TIMESTAMP give
        // 4.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, static_cast<uint32_t>(targets.size()),
                            targets.constData());
        answer(request, property);
        return true;
    }
    // The item's own formats and the time of ownership: Qt sends those as it would, each
    // format's data once they are made. The requestor waits meanwhile, as it would for a slow
    // owner.
    if (targets.contains(request.target)) {
        if (request.target == atom(QStringLiteral("TIMESTAMP")))
            return false;
        // Readiness is checked first because sendLargeData fetches the bytes with item.data().
        if (!isBeingMade(*item_, request.target))
            return sendLargeData(*item_, request, property);
        std::array<char, 32>& copy = held_.emplace_back();
        // The event as it came, all of its 32 bytes, to be sent back unchanged.
        std::memcpy(copy.data(), event, copy.size());
        return true;
    }
    // A conversion the item does not hold, or several at once, which could include one.
    answer(request, XCB_ATOM_NONE);
    // A refusal counts as handled too; otherwise Qt would answer the same request a second time.
    return true;
}
