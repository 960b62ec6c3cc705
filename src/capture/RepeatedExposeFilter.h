// Keeps a newly shown window's whole picture from going to the X server twice. Qt hands a
// window that has just been mapped two exposures of its whole area in one turn of the event
// loop, one for the map and one for the server's Expose event, and answers each by sending
// the window's whole buffer: for the full-screen overlay at 4K a second 33 MB copy in the
// server (6-12 ms), which the server may well do before the first, holding the overlay's
// first frame back by as much. An exposure handled in the same turn as one of the whole window
// was queued before that turn's frame was even sent, so the frame already covers it.
#pragma once

#include <QObject>

class QWindow;

class RepeatedExposeFilter : public QObject {
public:
    // Watches the window's exposures for as long as the window lives.
    explicit RepeatedExposeFilter(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The whole window is being sent in this turn of the event loop.
    bool wholeWindowSent_ = false;
};
