// The small floating bar of a running recording: a red dot, the time recorded so far without
// its pauses, a microphone icon when the microphone is recorded, pause and stop. It stays on
// every desktop, never takes the keyboard focus, and is dragged by its background.
#pragma once

#include "recording/ElapsedTime.h"
#include "recording/RecordingBar.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QToolButton;
class QPushButton;
class QWidget;

// The bar's frame on a screen's available area: centred, its top 48 below the area's top.
[[nodiscard]] QRect recordingBarGeometry(const QRect& available, bool showsMicrophone);

class RecordingBarController final : public QObject, public RecordingBar {
    Q_OBJECT
public:
    explicit RecordingBarController(ElapsedTime::Clock clock = [] {
        return std::chrono::steady_clock::now();
    });
    ~RecordingBarController() override;

    void show(QScreen* screen, bool showsMicrophone) override;
    void setPaused(bool paused) override;
    void close() override;
    void updateTime();

    [[nodiscard]] QWidget* panel() const { return panel_.get(); }
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QToolButton* pauseButton() const { return pauseButton_; }
    [[nodiscard]] QPushButton* stopButton() const { return stopButton_; }
    [[nodiscard]] QWidget* dot() const { return dot_; }

private:
    ElapsedTime elapsed_;
    std::unique_ptr<QWidget> panel_;
    QLabel* timeLabel_ = nullptr;
    QToolButton* pauseButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QWidget* dot_ = nullptr;
    QTimer timer_;
};
