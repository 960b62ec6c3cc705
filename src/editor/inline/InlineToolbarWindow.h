// The small transparent widget that carries the in-place editor's toolbar with a margin around
// it. The user may drag it aside by that margin; the next placement brings it back.
#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

class InlineToolbarWindow : public QWidget {
    Q_OBJECT

public:
    explicit InlineToolbarWindow(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where the press was, in the widget's own points, while a drag is under way.
    std::optional<QPoint> grab_;
};
