// The control bar of a running recording as the controller sees it.
#pragma once

#include <functional>

class QScreen;

class RecordingBar {
public:
    virtual ~RecordingBar() = default;
    virtual void show(QScreen* screen, bool showsMicrophone) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void close() = 0;

    std::function<void()> onStop;
    std::function<void()> onPause;
};
