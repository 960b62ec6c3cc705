// The root coordinates of the last few pointer events on the application's X connection, core
// and XInput 2 events alike (Qt takes the pointer through XInput 2 where the server has it).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include <array>
#include <optional>

#include <xcb/xcb.h>

class X11PointerEvents final : public QAbstractNativeEventFilter {
public:
    explicit X11PointerEvents(xcb_connection_t* connection);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    [[nodiscard]] std::optional<QPoint> positionAt(quint32 time) const;

private:
    void remember(quint32 time, QPoint root);

    struct Seen {
        quint32 time = 0;
        QPoint root;
        bool valid = false;
    };
    // Qt may hand several events on before it delivers the first of them.
    std::array<Seen, 32> seen_{};
    std::size_t next_ = 0;
    uint8_t xinputOpcode_ = 0;
};
