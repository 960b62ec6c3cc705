/*
 * Filters the key presses of the whole application down to the editor's commands. The constructor
 * installs the filter, and eventFilter() then narrows step by step: widgets only, the editor's
 * own, no text input, a known command. The handler's answer decides whether the press is swallowed
 * or travels on to its widget.
 */
#include "editor/inline/InlineEditorKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

// A null widget gives false, since qobject_cast passes null through; focusWidget() may well be
// null.
bool isTextInput(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

InlineEditorKeys::InlineEditorKeys(QWidget& host, const HotKeyStore& hotKeys, Handler handler,
                                   ExtraWindows extraWindows)
    : m_host(&host)
    , m_hotKeys(hotKeys)
    , m_handler(std::move(handler))
    , m_extraWindows(std::move(extraWindows)) {
    qApp->installEventFilter(this);
}

InlineEditorKeys::~InlineEditorKeys() {
    qApp->removeEventFilter(this);
}

bool InlineEditorKeys::isOwnWidget(const QWidget* widget) const {
    if (!widget || !m_host)
        return false;
    if (widget == m_host || m_host->isAncestorOf(widget))
        return true;
    if (!m_extraWindows)
        return false;
    // Extra windows are asked for at each key press, so a popup opened later still counts.
    const QWidget* top = widget->window();
    for (const QWidget* window : m_extraWindows()) {
        if (window && (window == top || window->isAncestorOf(widget)))
            return true;
    }
    return false;
}

bool InlineEditorKeys::eventFilter(QObject* watched, QEvent* event) {
    // The widget test also makes the static_cast below valid, as the filter sees other objects
    // too.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    // A key a text field passed up to its parents is still the field's.
    if (!isOwnWidget(widget) || isTextInput(widget) || isTextInput(QApplication::focusWidget()))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const EditorKeyCommand command = editorKeyCommand(key->key(), key->modifiers(), m_hotKeys);
    if (command == EditorKeyCommand::none || !m_handler)
        return false;
    // The command may close the editor and this monitor with it: the call runs on a copy.
    const Handler handler = m_handler;
    return handler(command);
}
