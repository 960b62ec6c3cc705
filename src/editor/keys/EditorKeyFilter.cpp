/*
 * Turns key presses anywhere in the application into calls of the editor's handler. eventFilter
 * passes a widget's press to commandFor, which rules out foreign windows and text input before it
 * asks editorKeyCommand for the meaning. The handler's answer becomes the filter's: true stops the
 * event, false lets it travel on to the widget.
 */
#include "editor/keys/EditorKeyFilter.h"

#include "app/HotKeyStore.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

EditorKeyFilter::EditorKeyFilter(const HotKeyStore& store, WindowTest ownsWindow, Handler handler,
                                 QObject* parent)
    : QObject(parent)
    , store_(store)
    , ownsWindow_(std::move(ownsWindow))
    , handler_(std::move(handler)) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

EditorKeyFilter::~EditorKeyFilter() {
    // The application object may already be gone when the filter is destroyed during shutdown.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool EditorKeyFilter::takesTypedText(const QWidget* widget) {
    if (widget == nullptr)
        return false;
    // These two count even when read-only, unlike the text edits below.
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return false;
}

EditorKeyCommand EditorKeyFilter::commandFor(const QWidget* receiver, int qtKey,
                                             Qt::KeyboardModifiers modifiers) const {
    if (receiver == nullptr)
        return EditorKeyCommand::none;
    const QWidget* window = receiver->window();
    // An unset test means that no window is the editor's.
    if (!ownsWindow_ || !ownsWindow_(window))
        return EditorKeyCommand::none;
    // A press a text field let pass (Return in a line edit) reaches its parents too: the
    // window's focus decides, not only the receiver.
    if (takesTypedText(receiver) || takesTypedText(window->focusWidget()))
        return EditorKeyCommand::none;
    return editorKeyCommand(qtKey, modifiers, store_);
}

bool EditorKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // The widget check also makes the static cast below valid, since key presses are delivered to
    // QWindow objects too.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const EditorKeyCommand command =
        commandFor(static_cast<QWidget*>(watched), press->key(), press->modifiers());
    if (command == EditorKeyCommand::none || !handler_)
        return false;
    return handler_(command);
}
