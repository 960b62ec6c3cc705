// The eight resize handles around the in-place editor's canvas. The view lies over the canvas
// and draws the selection's border and handles; presses reach it through a filter on the
// canvas, which keeps only those within reach of a handle and lets the canvas have every
// other one. A drag reports each new selection frame (global points, clipped to the screen,
// at least 40 × 40) and then its end; the editor decides what the frame does.
#pragma once

#include "editor/inline/CaptureHandleGeometry.h"

#include <QCursor>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

class CaptureHandlesView : public QWidget {
    Q_OBJECT

public:
    using Handle = SelectionHandle;

    // `screen` is the screen's frame in global points; the top-level widget that holds the
    // view covers exactly that screen, so its coordinates plus the screen's origin are global.
    CaptureHandlesView(const QRectF& screen, QWidget& canvas, QWidget* parent = nullptr);
    ~CaptureHandlesView() override;

    // A press on a handle: the drag begins, before any move.
    std::function<void()> onResizeStart;
    std::function<void(const QRectF& frame)> onResize;
    std::function<void()> onResizeEnd;

    [[nodiscard]] const QRectF& screenFrame() const { return screen_; }
    [[nodiscard]] std::optional<Handle> activeHandle() const { return activeHandle_; }
    [[nodiscard]] const QRectF& originalFrame() const { return originalFrame_; }
    [[nodiscard]] bool isDragging() const { return isDragging_; }

    // The handle a press at this point of the view would take, or none.
    [[nodiscard]] std::optional<Handle> handleAt(QPointF point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QPointF toScreen(QPointF pointInView) const;
    [[nodiscard]] QPointF fromCanvas(QPointF pointInCanvas) const;
    // Over a handle the pointer shows which way it resizes; off it, the canvas's own again.
    void hover(QPointF pointInView);
    bool press(QPointF pointInView);
    void drag(QPointF pointInView);
    void release();

    QRectF screen_;
    QPointer<QWidget> canvas_;
    std::optional<Handle> activeHandle_;
    QRectF originalFrame_;
    // From the pointer to the edge the handle moves: a press beside the edge (the handles sit
    // inside it) moves the edge by the pointer's travel instead of making it jump.
    QPointF grabOffset_;
    bool isDragging_ = false;
    std::optional<QCursor> cursorBeforeHover_;
};
