#include "pins/PinWindow.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The shadow's darkest alpha, right at the pin's edge, and how far it falls below the pin.
constexpr int shadowAlpha = 60;
constexpr int shadowDrop = 3;

} // namespace

PinWindow::PinWindow(bool alwaysOnTop, std::unique_ptr<CompositorWatcher> compositor)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                           (alwaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
    , compositor_(compositor ? std::move(compositor) : createCompositorWatcher()) {
    setAttribute(Qt::WA_QuitOnClose, false);
    // Decided before the native window exists: a compositor may start while the pin is open.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    shadowMargin_ = compositor_->isRunning() ? shadowRoom : 0;
    layout->setContentsMargins(shadowMargin_, shadowMargin_, shadowMargin_, shadowMargin_);
    connect(compositor_.get(), &CompositorWatcher::changed, this,
            [this](bool running) { setShadowMargin(running ? shadowRoom : 0); });
}

void PinWindow::setContent(QWidget* content) {
    layout()->addWidget(content);
}

QRect PinWindow::pinGeometry() const {
    return geometry().marginsRemoved(
        QMargins(shadowMargin_, shadowMargin_, shadowMargin_, shadowMargin_));
}

void PinWindow::setPinGeometry(const QRect& pin) {
    setGeometry(
        pin.marginsAdded(QMargins(shadowMargin_, shadowMargin_, shadowMargin_, shadowMargin_)));
}

void PinWindow::setShadowMargin(int margin) {
    if (margin == shadowMargin_)
        return;
    const QRect pin = pinGeometry();
    shadowMargin_ = margin;
    layout()->setContentsMargins(margin, margin, margin, margin);
    setPinGeometry(pin);
    update();
}

void PinWindow::paintEvent(QPaintEvent*) {
    if (shadowMargin_ == 0)
        return;
    // Rings fading outwards from the pin's edge, a little lower than the pin, as light from
    // above would cast them.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pin = QRectF(pinGeometry().translated(-pos())).translated(0, shadowDrop);
    for (int ring = shadowMargin_; ring >= 1; --ring) {
        const double fade = 1.0 - double(ring) / (shadowMargin_ + 1);
        painter.setPen(QPen(QColor(0, 0, 0, int(shadowAlpha * fade * fade)), 1));
        painter.drawRoundedRect(pin.adjusted(-ring + 0.5, -ring + 0.5, ring - 0.5, ring - 0.5),
                                4 + ring, 4 + ring);
    }
}

void PinWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (onEscape)
            onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (onClosed)
        onClosed();
}
