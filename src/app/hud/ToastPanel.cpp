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

QList<ToastScreen> currentScreens(qsizetype& primary) {
    QList<ToastScreen> screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    primary = all.indexOf(QGuiApplication::primaryScreen());
    for (const QScreen* screen : all)
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

QPainterPath roundedOutline(const QRect& rect) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), cornerRadius, cornerRadius);
    return path;
}

} // namespace

ToastPanel::ToastPanel(const QString& message, bool withSpinner,
                       const std::optional<QRectF>& anchor, bool translucent)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                           Qt::X11BypassWindowManagerHint)
    , translucent_(translucent)
    , fade_(this, "windowOpacity") {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 14, 8);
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

    adjustSize();
    qsizetype primary = -1;
    const QList<ToastScreen> screens = currentScreens(primary);
    move(toastOrigin(anchor, QCursor::pos(), screens, primary, size()));
}

QString ToastPanel::message() const {
    return label_->text();
}

void ToastPanel::fadeIn(std::chrono::milliseconds duration) {
    fade_.stop();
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
    fade_.setStartValue(windowOpacity());
    fade_.setEndValue(to);
    fade_.disconnect(this);
    if (to == 0.0)
        connect(&fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    fade_.start();
}

void ToastPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(translucent_ ? QColor(28, 28, 30, 215) : QColor(40, 40, 42));
    painter.drawPath(roundedOutline(rect()));
}

void ToastPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a compositor transparent pixels show as black, so the corners are cut instead.
    if (!translucent_)
        setMask(QRegion(roundedOutline(rect()).toFillPolygon().toPolygon()));
}
