#include "platform/ScreenSource.h"
#include "platform/x11/X11ScreenSource.h"

#include <QCoreApplication>

namespace {

// Stands in when there is no X server (a Wayland-only session, a test without a display):
// nothing to list, and every grab fails with a reason instead of an empty picture.
class UnavailableScreenSource final : public ScreenSource {
public:
    [[nodiscard]] bool hasCaptureAccess() const override { return true; }
    void requestCaptureAccess() const override {}
    [[nodiscard]] QList<DisplayInfo> displays() const override { return {}; }
    [[nodiscard]] std::optional<QPoint> pointerPosition() const override { return std::nullopt; }
    [[nodiscard]] QList<WindowInfo> windows() const override { return {}; }
    [[nodiscard]] std::optional<quint32> activeWindow() const override { return std::nullopt; }
    [[nodiscard]] ScreenGrab grab(const QRect&) const override {
        return {{}, QCoreApplication::translate("ScreenSource", "没有可用的 X11 显示。")};
    }
};

} // namespace

std::shared_ptr<ScreenSource> createScreenSource(ScreenSourceOptions options) {
    X11ScreenSource::Options x11;
    x11.useSharedMemory = options.useSharedMemory;
    x11.keepSegmentFor = options.keepBufferFor;
    if (auto source = X11ScreenSource::connect(x11))
        return source;
    return std::make_shared<UnavailableScreenSource>();
}
