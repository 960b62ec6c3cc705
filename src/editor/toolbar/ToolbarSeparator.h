// The thin upright line between groups of toolbar buttons.
#pragma once

#include <QWidget>

class ToolbarSeparator : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 1;
    static constexpr int height = 18;

    explicit ToolbarSeparator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
