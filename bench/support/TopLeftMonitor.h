// A monitor of a chosen size at the top left of the session's screen (xrandr --setmonitor), so
// a benchmark sees 1920x1080 or 3840x2160 whatever the X server's own size; removed when this
// goes.
#pragma once

#include <QString>

class TopLeftMonitor {
public:
    // size as "WxH", e.g. "1920x1080"; isSet() is false when it is malformed or xrandr refused.
    explicit TopLeftMonitor(const QString& size);
    ~TopLeftMonitor();
    TopLeftMonitor(const TopLeftMonitor&) = delete;
    TopLeftMonitor& operator=(const TopLeftMonitor&) = delete;

    [[nodiscard]] bool isSet() const { return set_; }

private:
    bool set_ = false;
};
