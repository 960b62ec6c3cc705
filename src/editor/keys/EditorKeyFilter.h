// The editors' key handling: one application event filter that sees every key press, acts only
// on presses in the editor's own windows, leaves them to a focused text field, and hands the
// editor command they mean to the editor. A press the editor handles goes no further.
#pragma once

#include "editor/keys/EditorKeyCommand.h"

#include <QObject>

#include <functional>

class HotKeyStore;
class QWidget;

class EditorKeyFilter : public QObject {
    Q_OBJECT

public:
    // Whether a top-level window is one of the editor's own.
    using WindowTest = std::function<bool(const QWidget* window)>;
    // Carries out the command; returns whether the press is used up.
    using Handler = std::function<bool(EditorKeyCommand command)>;

    // Installs itself on the application; removed again when destroyed. The store is read on
    // every press, so a shortcut changed meanwhile counts at once; it must outlive the filter.
    EditorKeyFilter(const HotKeyStore& store, WindowTest ownsWindow, Handler handler,
                    QObject* parent = nullptr);
    ~EditorKeyFilter() override;

    // Widgets that take typed text: keys pressed in them are theirs.
    [[nodiscard]] static bool takesTypedText(const QWidget* widget);

    // The command a press means for the editor: none outside its windows or while a text
    // field of the window has the focus.
    [[nodiscard]] EditorKeyCommand commandFor(const QWidget* receiver, int qtKey,
                                              Qt::KeyboardModifiers modifiers) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const HotKeyStore& store_;
    WindowTest ownsWindow_;
    Handler handler_;
};
