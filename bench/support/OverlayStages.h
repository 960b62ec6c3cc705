// Times the stages one overlay goes through, for the capture flow benchmark's trace: in the
// program (the window shown, its expose, its first paint and the frame handed to the server)
// and on the X server, seen from a connection of its own (the window manager's frame created,
// the overlay reparented into it, mapped). Times are milliseconds since the round started.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <xcb/xcb.h>

class OverlayStages : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    OverlayStages();
    ~OverlayStages() override;
    OverlayStages(const OverlayStages&) = delete;
    OverlayStages& operator=(const OverlayStages&) = delete;

    // Forgets the last round's stages; the next are timed from `started`.
    void startRound(Clock::time_point started);
    // A stage of the round, kept the first time it is marked.
    void mark(const char* stage);
    void mark(const char* stage, Clock::time_point at);
    // One line: the stages of the round in the order they came.
    [[nodiscard]] QString summary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchServer();

    xcb_connection_t* connection_ = nullptr;
    std::thread watcher_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    Clock::time_point started_;
    std::map<double, QString> stages_;
    std::map<QString, double> seen_;
};
