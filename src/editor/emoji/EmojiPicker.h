// The emoji popover of both editors. It opens beside the toolbar's emoji button as a child of
// the button's window (so it stays over the editor and takes no focus from it), closes only
// when a pick is made or the editor closes it, and hands the chosen emoji to its callback.
// Each opening makes a new picker; main thread only.
#pragma once

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class EmojiPickerController;
class QWidget;

class EmojiPicker : public QObject {
    Q_OBJECT

public:
    explicit EmojiPicker(QObject* parent = nullptr);
    // Closes a popover still open.
    ~EmojiPicker() override;

    // Opens the popover at the anchor; a popover opened before is closed first. A pick closes
    // the popover, then calls onPick with the emoji.
    void show(QWidget* anchor, std::function<void(const QString&)> onPick);
    // Closes the popover; nothing when none is open.
    void close();

    [[nodiscard]] bool isShown() const;
    // The popover's frame, or null when none is open.
    [[nodiscard]] QFrame* popover() const { return popover_; }
    [[nodiscard]] EmojiPickerController* controller() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QFrame> popover_;
    QPointer<QWidget> anchor_;
};
