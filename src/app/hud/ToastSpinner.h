// The small turning arc that a progress message shows while its work runs.
#pragma once

#include <QTimer>
#include <QWidget>

class ToastSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ToastSpinner(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};
