// The editor's top-level window. Its controller decides whether a close may go ahead (not while
// a save is being written) and hears when the window has closed.
#pragma once

#include <QWidget>

#include <functional>

class EditorWindow : public QWidget {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Asked before every close; false keeps the window open.
    std::function<bool()> canClose;
    // After the window closed.
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override;
};
