// What an editor tells its editing session about itself: the parts that differ between the
// editor window and the in-place editor (how it closes, where its messages appear, how it
// follows a new crop, what text recognition means there).
#pragma once

#include <QRectF>

#include <optional>

class EditingSessionOwner {
public:
    // Every way out ends here.
    virtual void closeEditor() = 0;
    // The toolbar's and the keys' text recognition, with translation when asked.
    virtual void recognizeText(bool translate) = 0;
    // Where messages about the editor appear (global points); none when it is not on screen.
    [[nodiscard]] virtual std::optional<QRectF> messageAnchor() const = 0;

    // The displayed image is about to change (undo, redo, a crop, a turn); `dropsOverlays` when
    // what was laid over the old one no longer fits.
    virtual void displayWillChange(bool dropsOverlays) { (void)dropsOverlays; }
    // The document's crop may have changed (an applied crop, undo, redo).
    virtual void cropDidChange() {}
    // Finish and pin act on the pin being edited instead; true when that was done.
    virtual bool updateEditedPin() { return false; }

    // Around the save dialog: what must leave the screen for it, and comes back when the dialog
    // was cancelled or the save failed.
    virtual void saveDialogWillOpen() {}
    virtual void saveDialogDidNotSave() {}

protected:
    ~EditingSessionOwner() = default;
};
