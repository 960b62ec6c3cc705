// The in-place editor's key monitor: an application-wide filter that acts only on key presses
// aimed at the editor's own widgets (the capture window and what it holds, and the windows the
// editor names, such as a popup), leaves every key to a focused text field, and hands the
// editor commands of the press on. A command the handler takes is consumed.
#pragma once

#include "editor/keys/EditorKeyCommand.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class HotKeyStore;

class InlineEditorKeys : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<bool(EditorKeyCommand)>;
    // Windows outside the host that count as the editor's own (the emoji popup).
    using ExtraWindows = std::function<QList<QWidget*>()>;

    // Installs itself on the application; removed when destroyed.
    InlineEditorKeys(QWidget& host, const HotKeyStore& hotKeys, Handler handler,
                     ExtraWindows extraWindows = {});
    ~InlineEditorKeys() override;

    // Whether a key aimed at this widget is the editor's to interpret.
    [[nodiscard]] bool isOwnWidget(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_host;
    const HotKeyStore& m_hotKeys;
    Handler m_handler;
    ExtraWindows m_extraWindows;
};

// Whether the widget takes typed text, so that every key belongs to it.
[[nodiscard]] bool isTextInput(const QWidget* widget);
