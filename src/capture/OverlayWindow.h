// The frameless full-screen window of one capture. It holds the selection view and, later,
// the in-place editor as child widgets, so nothing of a capture ever competes for stacking or
// focus with another window of ours. The window manager leaves it alone (no frame, no
// placing, no stacking): it is put over its screen and takes the focus itself.
#pragma once

#include <QPointer>
#include <QWidget>

class QScreen;
class RepeatedExposeFilter;

class OverlayWindow : public QWidget {
    Q_OBJECT

public:
    OverlayWindow();

    // For a capture the window takes the keyboard focus; unseen, it leaves the focus where
    // it is.
    enum class Manner { capture, unseen };

    // Makes the native window over exactly this screen and its buffer, without showing it:
    // what cover() would otherwise make first.
    void prepareFor(QScreen& screen);
    // Shows the window over exactly this screen, above everything else on it.
    void cover(QScreen& screen, Manner manner = Manner::capture);

    // The child that fills the whole window at every size (the selection view).
    void setBackdrop(QWidget* backdrop);
    [[nodiscard]] QWidget* backdrop() const { return backdrop_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> backdrop_;
    QPointer<RepeatedExposeFilter> exposeFilter_;
};
