// Whether a compositing manager runs, so that window opacity and translucent pixels take effect
// at all; and following it when one starts or stops later.
#pragma once

#include <QObject>

#include <memory>

// True when the display's compositing-manager selection has an owner. False on other
// platforms (offscreen included), where fading a window would only delay it.
[[nodiscard]] bool isCompositingManagerRunning();

class CompositorWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    [[nodiscard]] virtual bool isRunning() const = 0;

Q_SIGNALS:
    // A compositing manager started (true) or went away (false).
    void changed(bool running);
};

// On X11, follows the owner of the compositing-manager selection; elsewhere, one that never
// changes from isCompositingManagerRunning(). Needs a QGuiApplication.
[[nodiscard]] std::unique_ptr<CompositorWatcher> createCompositorWatcher();
