// The region picker as the recording controller sees it.
#pragma once

#include <QRect>

#include <functional>

class QScreen;

class RegionPicker {
public:
    virtual ~RegionPicker() = default;
    // `onComplete` gets the region in global desktop coordinates and the screen it is on; both
    // callbacks run after the picker has closed itself.
    virtual void show(QScreen* screen, std::function<void(QRect, QScreen*)> onComplete,
                      std::function<void()> onCancel) = 0;
};
