/*
 * Lets the user drag out a rectangle on one screen and hands it back in desktop coordinates. The
 * controller opens a view over the screen; the view's mouse handlers build selection_ from
 * dragStart_ and paintEvent draws it as a clear hole in the veil. On release or Escape the view
 * calls the controller's callback, which closes the view first and then calls the caller's.
 */
#include "recording/RecordingRegionOverlay.h"

#include "platform/Compositor.h"
#include "recording/RegionPicking.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

using namespace RegionPicking;

RecordingRegionView::RecordingRegionView(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::CrossCursor);
    // Escape arrives as a key event, so the view must be able to take the keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
}

void RecordingRegionView::setBackdrop(QPixmap backdrop) {
    backdrop_ = std::move(backdrop);
    update();
}

void RecordingRegionView::mousePressEvent(QMouseEvent* event) {
    dragStart_ = event->position();
    selection_ = {};
    update();
}

void RecordingRegionView::mouseMoveEvent(QMouseEvent* event) {
    // An empty dragStart_ means that no drag is running.
    if (!dragStart_)
        return;
    selection_ = spannedRect(*dragStart_, event->position());
    update();
}

void RecordingRegionView::mouseReleaseEvent(QMouseEvent*) {
    // The drag state is cleared before the callback runs, so a rejected drag leaves the view ready
    // for the next one and the callback finds no stale selection.
    const QRectF chosen = selection_;
    dragStart_.reset();
    selection_ = {};
    update();
    if (isAccepted(chosen) && onComplete)
        onComplete(chosen);
}

void RecordingRegionView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (onCancel)
            onCancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RecordingRegionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!backdrop_.isNull())
        painter.drawPixmap(rect(), backdrop_);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.25f));
    if (selection_.width() > 0 && selection_.height() > 0) {
        // With a compositor, clearing these pixels to transparent lets the live desktop show
        // through. Over a backdrop that would not help, so the same part of the still is drawn
        // again on top of the veil.
        if (backdrop_.isNull()) {
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(selection_, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            // The source rectangle counts in the pixmap's own pixels, the selection in the
            // widget's. A still 2560 pixels wide in a view 1280 wide gives 2, so a selection
            // starting at x = 100 is read from x = 200.
            const qreal scale = backdrop_.width() / qreal(std::max(1, width()));
            painter.drawPixmap(selection_, backdrop_,
                               QRectF(selection_.topLeft() * scale, selection_.size() * scale));
        }
        painter.setPen(QPen(QColor(255, 59, 48), 2));
        painter.drawRect(selection_);

        QFont font = painter.font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        const QString text = sizeText(selection_);
        const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
        const QPointF at = sizeLabelOrigin(selection_, textSize, height());
        QPainterPath back;
        back.addRoundedRect(
            QRectF(at.x() - 6, at.y() - 3, textSize.width() + 12, textSize.height() + 6), 4, 4);
        painter.fillPath(back, QColor::fromRgbF(0, 0, 0, 0.65f));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(at, textSize), Qt::AlignCenter, text);
    }
    // The hint is painted last and so lies over the veil and the selection alike.
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QString hint = tr("拖动选择录屏区域 · Esc 取消");
    const QSizeF hintSize = QFontMetricsF(font).size(Qt::TextSingleLine, hint);
    const QRectF hintRect(
        QPointF(width() / 2.0 - hintSize.width() / 2, height() / 2.0 - hintSize.height() / 2),
        hintSize);
    QPainterPath back;
    back.addRoundedRect(hintRect.adjusted(-14, -8, 14, 8), 8, 8);
    painter.fillPath(back, QColor::fromRgbF(0, 0, 0, 0.55f));
    painter.setPen(Qt::white);
    painter.drawText(hintRect, Qt::AlignCenter, hint);
}

RecordingRegionOverlayController::~RecordingRegionOverlayController() {
    close();
}

void RecordingRegionOverlayController::show(QScreen* screen,
                                            std::function<void(QRect, QScreen*)> onComplete,
                                            std::function<void()> onCancel) {
    // While a view is open a second call is ignored, and neither of its callbacks is ever called.
    if (view_)
        return;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    auto* view = new RecordingRegionView;
    // If the window is closed by other means than close(), it deletes itself and the QPointer
    // view_ becomes null, so show() works again.
    view->setAttribute(Qt::WA_DeleteOnClose);
    const QRect frame = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    view->setGeometry(frame);
    // The screen is held in a QPointer because it may be unplugged during the drag; the caller
    // then receives null.
    view->onComplete = [this, frame, screen = QPointer(screen),
                        complete = std::move(onComplete)](QRectF selection) {
        // Rounds outwards to whole units: a selection at (10.4, 20.6) of 100 × 50 on a screen at
        // (1920, 0) becomes (1930, 20) of 101 × 51.
        const QRect global = selection.translated(frame.topLeft()).toAlignedRect();
        close();
        if (complete)
            complete(global, screen);
    };
    view->onCancel = [this, cancel = std::move(onCancel)] {
        close();
        if (cancel)
            cancel();
    };
    // Without a compositor the veil would be solid black: show the screen as it is now.
    if (screen && !isCompositingManagerRunning())
        view->setBackdrop(screen->grabWindow(0));
    view_ = view;
    view->show();
    view->raise();
    view->activateWindow();
    view->setFocus();
}

void RecordingRegionOverlayController::close() {
    if (!view_)
        return;
    RecordingRegionView* view = view_;
    // Forgotten before anything else happens, so a callback that calls show() or close() again
    // meets a controller with no view.
    view_ = nullptr;
    view->hide();
    // Closed from inside the view's own event handler: delete it once that has returned.
    view->deleteLater();
}
