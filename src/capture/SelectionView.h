// The overlay's one view: the frozen screenshot of a screen under a veil, on which the user
// drags a free rectangle or clicks a window, then moves or resizes it by its eight handles
// and picks what to do with it on the action toolbar. Every choice goes to onAction as one
// SelectionAction. The gestures live in SelectionInteraction; this widget turns Qt's events
// into its calls, keeps the toolbar beside the selection and repaints what changed.
//
// Dormant, the view is only the backdrop of the in-place editor: the veil and the cut-out of
// the selection, no toolbar, and no reaction to the pointer or the keyboard.
#pragma once

#include "capture/SelectionAction.h"
#include "capture/SelectionInteraction.h"
#include "capture/SelectionPainter.h"
#include "capture/SelectionScene.h"

#include <QPointer>
#include <QWidget>

#include <functional>

#include "editor/toolbar/ModernToolbar.h"

class SelectionView : public QWidget {
    Q_OBJECT

public:
    using Handle = SelectionHandle;

    // Set by the overlay controller; with none set nothing is reported.
    std::function<void(const SelectionAction&)> onAction;

    // The screenshot is the screen's full-resolution image; bounds is the screen's size in
    // points, at (0, 0).
    SelectionView(QImage screenshot, const QRectF& bounds, QWidget* parent = nullptr);
    ~SelectionView() override;

    void setWindows(QList<WindowCandidate> windows);
    [[nodiscard]] const QList<WindowCandidate>& windows() const { return interaction_.windows(); }

    void setDormant(bool dormant);
    [[nodiscard]] bool isDormant() const { return isDormant_; }

    [[nodiscard]] std::optional<QRectF> selection() const { return interaction_.selection(); }
    [[nodiscard]] bool isFinalized() const { return interaction_.isFinalized(); }
    // The in-place editor moves the cut-out with its own frame.
    void setSelection(const QRectF& rect);

    [[nodiscard]] const SelectionInteraction& interaction() const { return interaction_; }
    [[nodiscard]] const SelectionScene& scene() const { return scene_; }
    // Null until the first selection is committed.
    [[nodiscard]] ModernToolbar* toolbar() const { return toolbar_; }
    void hideToolbar();

    // For the benchmark and tests: draws the exposed area as a paint event would.
    void paintInto(QPainter& painter, const QRegion& exposed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Nothing drawn shows the focus: QWidget's whole-widget repaint on a change of focus
    // would send the whole screen again right behind the first frame.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void handlePress(QMouseEvent* event, bool doubleClick);
    // The event's position to the device pixel, which Qt rounds to whole points at scale 2.
    [[nodiscard]] QPointF exactPosition(const QMouseEvent& event) const;
    void report(const SelectionAction& action);
    void reportToolbarAction(int raw);
    void showToolbar();
    void positionToolbar();
    // Recomputes the scene and repaints the area where it differs from the last one.
    void refresh();

    SelectionInteraction interaction_;
    SelectionPainter painter_;
    SelectionScene scene_;
    bool isDormant_ = false;
    QPointer<ModernToolbar> toolbar_;
    QSizeF toolbarSize_;
};
