// The field that records a key combination for one hot-key action: shows the shortcut, starts
// recording when clicked, takes the next modified key as the new shortcut, clears it on
// Backspace or Delete, and reports the result through onChange. Escape alone ends the
// recording and changes nothing. It stores nothing.
#pragma once

#include "app/HotKeyShortcut.h"

#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;

class ShortcutRecorderView : public QWidget {
    Q_OBJECT
public:
    std::function<void(const HotKeyShortcut&)> onChange;

    explicit ShortcutRecorderView(QWidget* parent = nullptr);

    [[nodiscard]] const HotKeyShortcut& shortcut() const { return shortcut_; }
    // For a global action: a combination that is not usable system-wide (Shift with a letter)
    // is refused with a hint, and the field waits for another one.
    void setSystemWide(bool systemWide) { systemWide_ = systemWide; }
    // A shortcut handed in while recording is ignored: what the user is typing stays shown.
    void setShortcut(const HotKeyShortcut& shortcut);
    [[nodiscard]] bool isRecording() const { return recording_; }
    // What the field shows now.
    [[nodiscard]] QString text() const;

    [[nodiscard]] QSize sizeHint() const override { return {132, 24}; }

    // The shortcut a key press records: nullopt when the key is not taken (a key without
    // Ctrl, Alt, Shift or Super, or a key with no stored code). Backspace and Delete give the
    // disabled shortcut whatever the modifiers.
    [[nodiscard]] static std::optional<HotKeyShortcut>
    shortcutForKey(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeKeysym = 0);

Q_SIGNALS:
    // Recording started or ended; while it runs the program's own global keys must not
    // swallow the combination being typed.
    void recordingChanged(bool recording);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setRecording(bool recording);
    void commit(const HotKeyShortcut& shortcut);
    void endRecording();

    HotKeyShortcut shortcut_;
    bool recording_ = false;
    bool systemWide_ = false;
    // The last key of this recording was refused for a global action.
    bool refused_ = false;
};
