// The countdown badge: a small dark panel near the top of a screen counting down whole
// seconds. It never takes the keyboard focus; a click on it cancels. The completion runs after
// the badge has been hidden, so a capture that follows does not see it.
#pragma once

#include "capture/Countdown.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <chrono>
#include <memory>

class CountdownView;

// Where the 200 × 110 badge stands on a screen: centred, its top 48 below the screen's top.
[[nodiscard]] QRect countdownBadgeGeometry(const QRect& screenGeometry);

class DelayCountdownController final : public QObject, public Countdown {
    Q_OBJECT
public:
    explicit DelayCountdownController(std::chrono::milliseconds tick = std::chrono::seconds(1),
                                      QObject* parent = nullptr);
    ~DelayCountdownController() override;

    void start(int seconds, QScreen* screen, const QString& hint, std::function<void()> onCancel,
               std::function<void()> completion) override;
    void cancel() override;
    [[nodiscard]] bool isRunning() const override { return panel_ != nullptr; }

    [[nodiscard]] int remaining() const { return remaining_; }
    // The badge while a countdown runs; for tests and for keeping other windows below it.
    [[nodiscard]] CountdownView* view() const { return view_; }

private:
    void tick();
    void finish();
    void hidePanel();

    std::unique_ptr<QWidget> panel_;
    CountdownView* view_ = nullptr;
    QTimer timer_;
    int remaining_ = 0;
    std::function<void()> completion_;
    std::function<void()> cancelHandler_;
};
