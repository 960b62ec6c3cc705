/*
 * Turns a key press into a shortcut while the field is recording. A click starts the recording;
 * event hands key presses to keyPressEvent, which asks shortcutForKey for a result and then waits
 * on, refuses it with a hint or commits it. Commit, Escape and loss of focus all leave through
 * setRecording, which clears the hint and announces the change.
 */
#include "settings/ShortcutRecorderView.h"

#include "platform/CarbonKeys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr quint32 backspaceKeyCode = 51;
constexpr quint32 deleteKeyCode = 117;

constexpr Qt::KeyboardModifiers recordedModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;

} // namespace

ShortcutRecorderView::ShortcutRecorderView(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    // Without an input method, keys arrive as key presses and are not held back to compose text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::PointingHandCursor);
}

void ShortcutRecorderView::setShortcut(const HotKeyShortcut& shortcut) {
    if (recording_ || shortcut == shortcut_)
        return;
    shortcut_ = shortcut;
    update();
}

QString ShortcutRecorderView::text() const {
    if (recording_)
        return refused_ ? tr("需含 Ctrl/Alt/Super") : tr("按下快捷键…");
    if (!shortcut_.isDisabled())
        return shortcut_.displayString();
    return tr("未设置");
}

std::optional<HotKeyShortcut>
ShortcutRecorderView::shortcutForKey(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeKeysym) {
    // The Qt key is tried first; the native keysym helps only with keys that have no code there,
    // and 0 means none was given.
    std::optional<quint32> keyCode = keyCodeForQtKey(qtKey);
    if (!keyCode && nativeKeysym != 0)
        keyCode = keyCodeForKeysym(nativeKeysym);
    if (!keyCode)
        return std::nullopt;
    // This must come before the modifier test, which would turn a bare Backspace away as an
    // unmodified key.
    if (*keyCode == backspaceKeyCode || *keyCode == deleteKeyCode)
        return HotKeyShortcut::disabled();
    // Other flags, such as the one Qt sets for keypad keys, are masked out; otherwise a bare
    // keypad digit would count as modified.
    const Qt::KeyboardModifiers held = mods & recordedModifiers;
    if (held == Qt::NoModifier)
        return std::nullopt;
    return HotKeyShortcut{*keyCode, carbonModifiers(held)};
}

bool ShortcutRecorderView::event(QEvent* event) {
    // Tab and Backtab would otherwise move the focus before the key reaches keyPressEvent.
    if (recording_ && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void ShortcutRecorderView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    setRecording(true);
    event->accept();
}

void ShortcutRecorderView::keyPressEvent(QKeyEvent* event) {
    if (!recording_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Escape is how every dialog is left; bound alone as a global key it would take Escape from
    // every program, so here it only leaves the recording.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & recordedModifiers)) {
        endRecording();
        return;
    }
    const auto recorded =
        shortcutForKey(event->key(), event->modifiers(), event->nativeVirtualKey());
    // A key that is not taken leaves the field recording, waiting for another one.
    if (!recorded)
        return;
    if (systemWide_ && !recorded->isUsableSystemWide()) {
        // The hint stays through further keys that are not taken, until the recording ends or a
        // usable combination comes.
        refused_ = true;
        update();
        return;
    }
    commit(*recorded);
}

void ShortcutRecorderView::focusOutEvent(QFocusEvent* event) {
    setRecording(false);
    QWidget::focusOutEvent(event);
}

// Returning early on no change keeps the signal to one per change: commit ends the recording and
// then clears the focus, and focusOutEvent calls here again with false.
void ShortcutRecorderView::setRecording(bool recording) {
    if (recording_ == recording)
        return;
    recording_ = recording;
    refused_ = false;
    update();
    Q_EMIT recordingChanged(recording);
}

// The shortcut is stored before the recording ends, so listeners of recordingChanged already read
// the new one; onChange follows after that signal. The focus is checked last because onChange may
// have moved it.
void ShortcutRecorderView::commit(const HotKeyShortcut& shortcut) {
    shortcut_ = shortcut;
    setRecording(false);
    if (onChange)
        onChange(shortcut);
    if (hasFocus())
        clearFocus();
}

void ShortcutRecorderView::endRecording() {
    setRecording(false);
    if (hasFocus())
        clearFocus();
}

void ShortcutRecorderView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QColor accent = colours.color(QPalette::Highlight);
    QPainterPath shape;
    // The half-pixel inset centres a one-pixel line on the pixels, so the straight edges stay
    // crisp and inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QColor fill = recording_ ? accent : colours.color(QPalette::Base);
    if (recording_)
        fill.setAlphaF(0.12F);
    painter.fillPath(shape, fill);
    QColor outline = recording_ ? accent : colours.color(QPalette::Mid);
    painter.setPen(QPen(outline, recording_ ? 1.5 : 1.0));
    painter.drawPath(shape);

    QColor textColour = colours.color(QPalette::WindowText);
    if (recording_)
        textColour = accent;
    else if (shortcut_.isDisabled())
        textColour = colours.color(QPalette::PlaceholderText);
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
