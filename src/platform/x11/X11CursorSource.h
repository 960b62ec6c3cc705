// The cursor's picture and place from the XFixes extension, on a connection of its own. The
// picture is converted again only when the server reports a different cursor.
#pragma once

#include "platform/CursorSource.h"
#include "platform/x11/XcbHandles.h"

class X11CursorSource final : public CursorSource {
public:
    // Null when no X server answers or it lacks XFixes 4 (the first with cursor images).
    [[nodiscard]] static std::unique_ptr<X11CursorSource> connect();

    [[nodiscard]] std::optional<CursorImage> cursor() override;

private:
    explicit X11CursorSource(XcbConnection connection);

    XcbConnection connection_;
    quint32 cachedSerial_ = 0;
    QImage cachedImage_;
};
