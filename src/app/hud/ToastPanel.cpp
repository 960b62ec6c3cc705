/*
 * Builds, places, fades and paints a message window made of a dark rounded body and, when
 * translucent, a margin for its shadow. The constructor sizes the window to its contents and then
 * positions it; layout, painting and placement all take the margin from shadowMargin(). One
 * animation drives the window's opacity in both directions, and a fade to 0 ends in hide(), whose
 * hide event emits hidden().
 */
#include "app/hud/ToastPanel.h"

#include "app/hud/ToastPlacement.h"
#include "app/hud/ToastSpinner.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

constexpr qreal cornerRadius = 10;
constexpr int labelPixelSize = 12;
// The shadow fades out over this many pixels around the panel, a little lower than it.
constexpr int shadowBlur = 12;
constexpr int shadowDrop = 3;
constexpr int shadowStepAlpha = 7;

QList<ToastScreen> currentScreens(qsizetype& primary) {
    QList<ToastScreen> screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    // This is -1 when there is no primary screen; toastOrigin() checks the range before using it.
    primary = all.indexOf(QGuiApplication::primaryScreen());
    for (const QScreen* screen : all)
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

QPainterPath roundedOutline(const QRectF& rect, qreal radius = cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Layers of faint rounded rectangles, each one larger: their overlap darkens towards the
// panel like a blur, at a fraction of a blur's cost.
void paintShadow(QPainter& painter, const QRect& body) {
    const QRectF dropped = QRectF(body).translated(0, shadowDrop);
    painter.save();
    QPainterPath outside;
    outside.addRect(QRectF(painter.window()));
    // The body is translucent itself, so shadow painted beneath it would show through and darken
    // it.
    painter.setClipPath(outside.subtracted(roundedOutline(QRectF(body))));
    painter.setBrush(QColor(0, 0, 0, shadowStepAlpha));
    // A pixel touching the body's left or right side lies under all 12 layers of alpha 7, about
    // 28% black together; the outermost lies under one, about 3%.
    for (int spread = shadowBlur; spread > 0; --spread)
        painter.drawPath(roundedOutline(dropped.adjusted(-spread, -spread, spread, spread),
                                        cornerRadius + spread));
    painter.restore();
}

} // namespace

ToastPanel::ToastPanel(const QString& message, bool withSpinner,
                       const std::optional<QRectF>& anchor, bool translucent)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                           Qt::X11BypassWindowManagerHint)
    , withSpinner_(withSpinner)
    , translucent_(translucent)
    , fade_(this, "windowOpacity") {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    const int margin = shadowMargin();
    // A translucent panel has a margin of 15, giving 27, 23, 29 and 23; otherwise the margins are
    // 12, 8, 14 and 8.
    layout->setContentsMargins(12 + margin, 8 + margin, 14 + margin, 8 + margin);
    layout->setSpacing(8);
    if (withSpinner)
        layout->addWidget(new ToastSpinner(this), 0, Qt::AlignVCenter);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setText(message);
    QFont font = label_->font();
    font.setPixelSize(labelPixelSize);
    font.setWeight(QFont::Medium);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);
    layout->addWidget(label_, 0, Qt::AlignVCenter);

    // The size must be settled first, since the placement below centres the body by its size
    // without the shadow.
    adjustSize();
    qsizetype primary = -1;
    const QList<ToastScreen> screens = currentScreens(primary);
    moveBodyTo(toastOrigin(anchor, QCursor::pos(), screens, primary, bodyRect().size()));
}

QString ToastPanel::message() const {
    return label_->text();
}

// 12 + 3 = 15 pixels on each side, just enough below the body for the widest layer, which is also
// dropped by 3.
int ToastPanel::shadowMargin() const {
    // Without a compositor the shadow's pixels would be black.
    return translucent_ ? shadowBlur + shadowDrop : 0;
}

QRect ToastPanel::bodyRect() const {
    const int margin = shadowMargin();
    return rect().adjusted(margin, margin, -margin, -margin);
}

QRect ToastPanel::bodyGeometry() const {
    return bodyRect().translated(pos());
}

// Takes the body's corner, not the window's: (100, 100) puts a translucent window at (85, 85).
void ToastPanel::moveBodyTo(QPoint topLeft) {
    move(topLeft - QPoint(shadowMargin(), shadowMargin()));
}

void ToastPanel::fadeIn(std::chrono::milliseconds duration) {
    fade_.stop();
    // Set before show(), so a fading panel doesn't flash at full opacity first.
    setWindowOpacity(duration.count() > 0 ? 0.0 : 1.0);
    show();
    raise();
    if (duration.count() > 0)
        runFade(1.0, duration);
}

void ToastPanel::fadeOut(std::chrono::milliseconds duration) {
    fade_.stop();
    if (duration.count() <= 0) {
        hide();
        return;
    }
    runFade(0.0, duration);
}

void ToastPanel::dismiss() {
    fade_.stop();
    hide();
}

void ToastPanel::runFade(qreal to, std::chrono::milliseconds duration) {
    fade_.setDuration(static_cast<int>(duration.count()));
    // Starting from the present opacity avoids a jump when a fade-out interrupts a fade-in, say at
    // 0.4.
    fade_.setStartValue(windowOpacity());
    fade_.setEndValue(to);
    // Drops the hide connection of an earlier fade-out; otherwise a later fade-in would hide the
    // panel as it finished.
    fade_.disconnect(this);
    if (to == 0.0)
        connect(&fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    fade_.start();
}

void ToastPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (translucent_)
        paintShadow(painter, bodyRect());
    painter.setBrush(translucent_ ? QColor(28, 28, 30, 215) : QColor(40, 40, 42));
    painter.drawPath(roundedOutline(QRectF(bodyRect())));
}

void ToastPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT hidden();
}

// An opaque panel has no margin, so rect() is the whole body; the mask is made again for each new
// size.
void ToastPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a compositor transparent pixels show as black, so the corners are cut instead.
    if (!translucent_)
        setMask(QRegion(roundedOutline(QRectF(rect())).toFillPolygon().toPolygon()));
}
