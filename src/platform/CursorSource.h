// The pointer's picture where it is on the desktop, for drawing it into recorded frames: the
// screen's own pixels never include the cursor.
#pragma once

#include <QImage>
#include <QPoint>

#include <memory>
#include <optional>

struct CursorImage {
    QImage image;    // premultiplied ARGB
    QPoint position; // desktop coordinates of the image's top-left pixel
};

class CursorSource {
public:
    virtual ~CursorSource() = default;
    // Empty when the cursor is hidden or the system cannot be asked. May be called from any
    // thread, one call at a time.
    [[nodiscard]] virtual std::optional<CursorImage> cursor() = 0;
};

// The XFixes cursor of the X server on $DISPLAY, else a source that never has a cursor.
[[nodiscard]] std::unique_ptr<CursorSource> createCursorSource();
