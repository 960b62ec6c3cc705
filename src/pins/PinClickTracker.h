// Tells a pin's single click, double click and drag apart. A single click is only confirmed
// once the double-click interval has passed without a second press, so that a double click
// (which closes the pin) never first opens the editor.
//
// idle → pressed → dragging (moved more than 3 points) or released; a release leaves a pending
// click that a second press, a drag or a secondary press cancels. The release that ends a
// double click is ignored.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <functional>
#include <optional>

class PinClickTracker : public QObject {
    Q_OBJECT
public:
    // Read at every click, so a changed system setting counts at once.
    using Interval = std::function<int()>;

    // Further than this from the press, the press becomes a window drag.
    static constexpr double dragThreshold = 3.0;

    explicit PinClickTracker(Interval doubleClickInterval, QObject* parent = nullptr);

    void press(QPointF position);
    void doublePress();
    // True when this movement started a drag; later movements of the same press return false.
    bool move(QPointF position);
    void release();
    void secondaryPress();

    [[nodiscard]] bool isPressed() const { return pressedAt_.has_value(); }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool hasPendingClick() const { return pending_.isActive(); }

Q_SIGNALS:
    void singleClicked();
    void doubleClicked();

private:
    Interval interval_;
    std::optional<QPointF> pressedAt_;
    bool dragging_ = false;
    bool suppressRelease_ = false;
    QTimer pending_;
};
