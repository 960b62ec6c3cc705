/*
 * Builds, updates and takes down the small window shown while recording. show() replaces any
 * earlier bar, restarts the clock and creates a panel that owns the child widgets; the controller
 * keeps plain pointers to some of them, which close() clears before the panel goes. A click only
 * calls onPause or onStop: the dot, the icon and the clock change when setPaused() is called in
 * return. Between those calls a timer keeps the time label current.
 */
#include "recording/RecordingBarController.h"

#include "app/hud/DarkPanel.h"
#include "app/hud/RoundedWindowMask.h"
#include "capture/KeptOutOfCaptures.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int barHeight = 44;
// Shared by the panel's painting and the window mask in show(), so that their corners agree.
constexpr qreal cornerRadius = 14;
constexpr QColor recordingRed(255, 59, 48);
constexpr QColor pausedOrange(255, 149, 0);

// The pause and play glyphs in white: the style's own media icons are dark grey, which on
// the bar's near-black background cannot be seen.
QIcon whiteGlyph(bool play) {
    constexpr int side = 16;
    QIcon icon;
    // Drawn at 16 and at 32 pixels a side, so the glyph stays sharp on a screen with doubled
    // scaling. The device pixel ratio lets both sizes use the same coordinates from 0 to 16.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        if (play) {
            painter.drawPolygon(QPolygonF{QPointF(4, 2.5), QPointF(13.5, 8), QPointF(4, 13.5)});
        } else {
            painter.drawRoundedRect(QRectF(3.5, 2.5, 3.5, 11), 1, 1);
            painter.drawRoundedRect(QRectF(9, 2.5, 3.5, 11), 1, 1);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The bar's window: a dark rounded background that moves with a drag anywhere on it.
class BarPanel final : public QWidget {
public:
    BarPanel()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint) {
        // Outside the window manager's care the bar is on every desktop and never focused.
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Gives the window transparency, so that what lies outside the painted rounded corners
        // need not be filled.
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintDarkPanel(painter, QRectF(rect()), cornerRadius);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Keeps the place where the panel was grabbed, so it does not jump to the pointer. Pressed
        // at (520, 60) with the panel at (500, 48), the offset is (20, 12); dragging to (620, 160)
        // moves the panel to (600, 148).
        grabOffset_ = event->globalPosition().toPoint() - pos();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // A move event names no single button as its cause, so the held ones are asked for.
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPosition().toPoint() - grabOffset_);
    }

private:
    QPoint grabOffset_;
};

class Dot final : public QWidget {
public:
    explicit Dot(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(8, 8);
    }
    void setColor(QColor color) {
        color_ = color;
        update();
    }
    [[nodiscard]] QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(rect());
    }

private:
    QColor color_ = recordingRed;
};

class MicrophoneIcon final : public QWidget {
public:
    explicit MicrophoneIcon(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(12, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(3.5, 0.5, 5, 9), 2.5, 2.5);
        painter.setPen(QPen(Qt::white, 1.4));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree and run counter-clockwise from the right: half a
        // turn from 180 degrees draws the lower half of the ellipse. It ends at y = 3 + 9 = 12,
        // where the stem below begins.
        painter.drawArc(QRectF(1, 3, 10, 9), 180 * 16, 180 * 16);
        painter.drawLine(QPointF(6, 12), QPointF(6, 15));
    }
};

} // namespace

QRect recordingBarGeometry(const QRect& available, bool showsMicrophone) {
    // The microphone icon takes 24 more. On an area 1920 wide that starts at (1920, 30), the bar
    // without it gets x = 1920 + (1920 - 208) / 2 = 2776 and y = 78.
    const int width = showsMicrophone ? 232 : 208;
    return {available.x() + (available.width() - width) / 2, available.top() + 48, width,
            barHeight};
}

RecordingBarController::RecordingBarController(ElapsedTime::Clock clock)
    : elapsed_(std::move(clock)) {
    // Shorter than a second, so that a new second shows at most about half a second late.
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &RecordingBarController::updateTime);
}

RecordingBarController::~RecordingBarController() {
    // Takes a panel still open out of KeptOut before the members are destroyed.
    close();
}

void RecordingBarController::show(QScreen* screen, bool showsMicrophone) {
    // Assigning a new panel over an old one would delete it while still registered with KeptOut.
    close();
    elapsed_.restart();

    panel_ = std::make_unique<BarPanel>();
    new RoundedWindowMask(*panel_, cornerRadius);
    // close() has to undo this with the same pointer.
    KeptOut::add(panel_.get());
    auto* layout = new QHBoxLayout(panel_.get());
    layout->setContentsMargins(14, 8, 12, 8);
    layout->setSpacing(10);
    auto* dot = new Dot(panel_.get());
    dot_ = dot;
    layout->addWidget(dot, 0, Qt::AlignVCenter);

    timeLabel_ = new QLabel(elapsedText(0), panel_.get());
    // Digits of equal width keep the time from shifting as it counts.
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPixelSize(13);
    digits.setWeight(QFont::Medium);
    timeLabel_->setFont(digits);
    timeLabel_->setTextFormat(Qt::PlainText);
    timeLabel_->setStyleSheet(QStringLiteral("color: white;"));
    // The only item that stretches: it takes the spare width and pushes the icon and buttons to
    // the right.
    layout->addWidget(timeLabel_, 1);

    if (showsMicrophone)
        layout->addWidget(new MicrophoneIcon(panel_.get()), 0, Qt::AlignVCenter);

    pauseButton_ = new QToolButton(panel_.get());
    pauseButton_->setFocusPolicy(Qt::NoFocus);
    pauseButton_->setAutoRaise(true);
    layout->addWidget(pauseButton_);
    connect(pauseButton_, &QToolButton::clicked, this, [this] {
        if (onPause)
            onPause();
    });

    stopButton_ = new QPushButton(tr("停止"), panel_.get());
    stopButton_->setFocusPolicy(Qt::NoFocus);
    stopButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: rgb(255,59,48); border-radius: 6px;"
                       " padding: 3px 10px; }"));
    layout->addWidget(stopButton_);
    connect(stopButton_, &QPushButton::clicked, this, [this] {
        if (onStop)
            onStop();
    });

    // Gives the new button its first icon, tooltip and accessible name, so it has to come after
    // the widgets are made.
    setPaused(false);
    // Without a screen the bar is placed as if on an area of 1280 by 800.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    panel_->setGeometry(recordingBarGeometry(available, showsMicrophone));
    panel_->show();
    updateTime();
    timer_.start();
}

// Without a bar the clock still takes the new state and the widgets are skipped.
void RecordingBarController::setPaused(bool paused) {
    elapsed_.setPaused(paused);
    if (dot_)
        static_cast<Dot*>(dot_)->setColor(paused ? pausedOrange : recordingRed);
    if (pauseButton_) {
        const QString label = paused ? tr("继续") : tr("暂停");
        // The glyph shows what a click will do, so a paused recording gets the play sign.
        pauseButton_->setIcon(whiteGlyph(paused));
        pauseButton_->setToolTip(label);
        pauseButton_->setAccessibleName(label);
    }
    updateTime();
}

void RecordingBarController::close() {
    // These pointers lead to the panel's children and would dangle once it is deleted. A repeated
    // call finds no panel and does nothing more.
    timer_.stop();
    timeLabel_ = nullptr;
    pauseButton_ = nullptr;
    stopButton_ = nullptr;
    dot_ = nullptr;
    if (panel_) {
        KeptOut::remove(panel_.get());
        panel_->hide();
        // A click handler may close the bar while the clicked button, a child of the panel, is
        // still emitting its signal. Deletion therefore waits for the event loop, and the panel is
        // hidden first so that it disappears without that wait.
        panel_.release()->deleteLater();
    }
}

void RecordingBarController::updateTime() {
    if (timeLabel_)
        timeLabel_->setText(elapsedText(elapsed_.seconds()));
}

QString RecordingBarController::timeText() const {
    // Empty while no bar is open.
    return timeLabel_ ? timeLabel_->text() : QString();
}
