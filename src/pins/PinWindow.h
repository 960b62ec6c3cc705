// The borderless top-level window of one pin. Escape closes it; it tells its owner when it
// closes, whatever closed it.
#pragma once

#include <QWidget>

#include <functional>

class PinWindow : public QWidget {
    Q_OBJECT
public:
    explicit PinWindow(bool alwaysOnTop);

    std::function<void()> onEscape;
    std::function<void()> onClosed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
