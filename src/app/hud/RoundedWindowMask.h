// A translucent window with rounded corners relies on a compositor to blend its transparent
// corners; where none runs they show as black and the window as a square. This cuts such a
// window to its rounded outline with a shape mask while no compositor runs, follows its size,
// and takes the mask off when a compositor starts.
#pragma once

#include "platform/Compositor.h"

#include <QObject>
#include <QRegion>
#include <QSize>

#include <memory>

class QWidget;

// The rounded rectangle inside `size`, `inset` pixels in from each edge, as a mask region.
[[nodiscard]] QRegion roundedWindowRegion(QSize size, qreal radius, qreal inset = 0);

class RoundedWindowMask final : public QObject {
    Q_OBJECT
public:
    // Becomes the window's child. Without a watcher it follows the display's compositor.
    RoundedWindowMask(QWidget& window, qreal radius, qreal inset = 0,
                      std::unique_ptr<CompositorWatcher> compositor = nullptr);

    [[nodiscard]] bool isMasking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget& window_;
    qreal radius_;
    qreal inset_;
    std::unique_ptr<CompositorWatcher> compositor_;
};
