// The soft shadow under a floating toolbar. It is a sibling widget stacked just below the
// toolbar and following its geometry, so the toolbar keeps its own size (its owners place
// it by that size) and a hover repaint of one button does not blur anything again.
#pragma once

#include <QPointer>
#include <QWidget>

class ToolbarShadow : public QWidget {
    Q_OBJECT

public:
    // How far the shadow reaches beyond the toolbar's edges.
    static constexpr int reach = 16;

    // Becomes a child of the target's parent; the target must have one.
    explicit ToolbarShadow(QWidget* target);

    // The shadow of a rounded rectangle of any size is cut from this square: corners kept,
    // edges stretched. Cached per pixel ratio.
    [[nodiscard]] static QPixmap tile(qreal devicePixelRatio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> target_;
};
