// A dimmed full-screen window on one screen on which the user drags out the region to record.
// Escape cancels; a drag smaller than 16 × 16 is dropped and the overlay stays open.
#pragma once

#include "recording/RegionPicker.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class RecordingRegionView final : public QWidget {
    Q_OBJECT
public:
    explicit RecordingRegionView(QWidget* parent = nullptr);

    std::function<void(QRectF)> onComplete;
    std::function<void()> onCancel;

    [[nodiscard]] QRectF selection() const { return selection_; }
    // A still of the screen drawn under the veil, for desktops without a compositor, where a
    // translucent window shows black instead of what lies beneath it.
    void setBackdrop(QPixmap backdrop);
    [[nodiscard]] const QPixmap& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QPointF> dragStart_;
    QRectF selection_;
    QPixmap backdrop_;
};

class RecordingRegionOverlayController final : public RegionPicker {
public:
    ~RecordingRegionOverlayController() override;
    void show(QScreen* screen, std::function<void(QRect, QScreen*)> onComplete,
              std::function<void()> onCancel) override;
    void close();

    [[nodiscard]] RecordingRegionView* view() const { return view_; }

private:
    QPointer<RecordingRegionView> view_;
};
