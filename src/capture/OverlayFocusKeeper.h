// Keeps the keyboard with a capture's overlay while other windows of ours come and go. A window
// opened from the capture (the in-place editor's colour dialog, a menu, an alert) has the keys
// while it is up; when the last of them closes, the focus would fall to the desktop's root
// (the overlay is no window the window manager knows), so the overlay takes it back. Any other
// window of ours that takes the focus meanwhile (the settings, asked for from the command
// line) gives it back at once: keys meant for the capture must not reach a window under it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class OverlayFocusKeeper final : public QObject {
public:
    // `takeBack` activates the overlay and grabs the keyboard again; it is called only while
    // the overlay is visible.
    OverlayFocusKeeper(QWidget& overlay, std::function<void()> takeBack);
    ~OverlayFocusKeeper() override;

    // Opened from the capture: a popup, a modal window, or a window whose parent or transient
    // parent leads to the overlay.
    [[nodiscard]] bool belongsToCapture(const QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueTakeBack();
    void takeBackUnlessCovered();

    QPointer<QWidget> overlay_;
    std::function<void()> takeBack_;
    // Windows of the capture shown over the overlay and not closed yet.
    QList<QPointer<QWidget>> opened_;
    bool queued_ = false;
};
