// Answers other programs' clipboard requests for an item this program owns before Qt does:
// the list of targets is the item's own formats, and conversions Qt would add are refused.
// Requests for data still being made are held and handed to Qt again, as they came, once the
// item says it has more; those still not ready are held again. Large data go in pieces of our
// own size (X11IncrementalSends).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

#include <xcb/xcb.h>

class QMimeData;
class X11IncrementalSends;

class X11ClipboardFormats final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11ClipboardFormats(xcb_connection_t* connection, QObject* parent = nullptr);

    // The item kept to its own formats while it is on the clipboard.
    void keepToOwnFormats(const QMimeData& item);

    // Calls `then` once no large data are being sent to other programs: at once when none are.
    void whenSendsEnd(std::function<void()> then);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] xcb_atom_t atom(const QString& name);
    // The targets the item is offered as, the clipboard's own queries included.
    [[nodiscard]] QList<xcb_atom_t> offeredTargets(const QMimeData& item);
    void answer(const xcb_selection_request_event_t& request, xcb_atom_t property);
    // Whether the item's data for the target are still being made.
    [[nodiscard]] bool isBeingMade(const QMimeData& item, xcb_atom_t target);
    // The held requests sent back to this program's own window, where Qt answers them.
    void releaseHeld();
    // Sends the item's data for the target itself when they are large; whether it did.
    bool sendLargeData(const QMimeData& item, const xcb_selection_request_event_t& request,
                       xcb_atom_t property);

    xcb_connection_t* connection_;
    QPointer<const QMimeData> item_;
    QHash<QString, xcb_atom_t> atoms_;
    QList<std::array<char, 32>> held_;
    X11IncrementalSends* sends_;
    QList<std::function<void()>> afterSends_;
};
