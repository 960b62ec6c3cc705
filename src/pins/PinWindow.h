// The borderless top-level window of one pin. Escape closes it; it tells its owner when it
// closes, whatever closed it. Where a compositor blends translucent pixels, the window reaches
// a few pixels past the pin on every side for a soft shadow around it; without one there is
// no shadow and the window is exactly the pin.
#pragma once

#include "platform/Compositor.h"

#include <QWidget>

#include <functional>
#include <memory>

class PinWindow : public QWidget {
    Q_OBJECT
public:
    // The room the shadow takes on each side of the pin.
    static constexpr int shadowRoom = 12;

    // Without a watcher it follows the display's compositor.
    explicit PinWindow(bool alwaysOnTop, std::unique_ptr<CompositorWatcher> compositor = nullptr);

    // The widget that shows the pin; it fills the window but for the shadow's room.
    void setContent(QWidget* content);

    // The pin on the screen: the window without its shadow.
    [[nodiscard]] QRect pinGeometry() const;
    void setPinGeometry(const QRect& pin);
    // 0 without a compositor.
    [[nodiscard]] int shadowMargin() const { return shadowMargin_; }

    std::function<void()> onEscape;
    std::function<void()> onClosed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Keeps the pin where it is while the shadow comes or goes.
    void setShadowMargin(int margin);

    std::unique_ptr<CompositorWatcher> compositor_;
    int shadowMargin_ = 0;
};
