/*
 * Picks the cursor source once, at creation: the X11 one if it connects, otherwise one that always
 * answers empty.
 */
#include "platform/CursorSource.h"
#include "platform/x11/X11CursorSource.h"

namespace {

class NoCursorSource final : public CursorSource {
public:
    [[nodiscard]] std::optional<CursorImage> cursor() override { return std::nullopt; }
};

} // namespace

std::unique_ptr<CursorSource> createCursorSource() {
    if (auto source = X11CursorSource::connect())
        return source;
    return std::make_unique<NoCursorSource>();
}
