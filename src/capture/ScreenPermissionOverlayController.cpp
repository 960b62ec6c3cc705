/*
 * Puts up one guidance card and answers its buttons. show() builds the card when none exists and
 * otherwise raises the present one; build() creates the widgets and fills the two guarded pointers
 * that the other methods test before use. The button handlers reach the outside through the
 * functions in Services. Closing drops the card and clears both pointers, so a later show() starts
 * over with an empty status line.
 */
#include "capture/ScreenPermissionOverlayController.h"

#include "app/hud/DarkPanel.h"
#include "app/hud/Toast.h"
#include "capture/ScreenCaptureService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The width is fixed, while the height is a minimum that build() raises when the texts need more.
constexpr QSize panelSize(420, 316);
const QColor granted(52, 199, 89);
const QColor refused(255, 149, 0);

// The dark rounded card; the window around it is transparent where a compositor runs.
class GuidanceCard final : public QWidget {
public:
    // Without a parent no other widget owns the card, so the controller has to delete it.
    GuidanceCard()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        setAttribute(Qt::WA_TranslucentBackground);
        // A close from the window manager then just hides the card: panel_ stays set, and the next
        // show() brings the same card back.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFixedWidth(panelSize.width());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintDarkPanel(painter, QRectF(rect()), 16);
    }
    // Dragged by its background.
    void mousePressEvent(QMouseEvent* event) override {
        // There is no window handle until the native window exists. The move itself is handed to
        // the window system, so no mouse-move handler is needed.
        if (windowHandle())
            windowHandle()->startSystemMove();
        QWidget::mousePressEvent(event);
    }
};

QLabel* label(const QString& text, int pointSize, bool semibold, const QColor& colour,
              int wrapWidth = 0) {
    auto* label = new QLabel(text);
    // Plain text keeps a translation containing angle brackets from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // A wrap width of 0 leaves the text on one line. The fixed width settles how many lines a
    // wrapped text takes, which build() relies on when it asks the layout for its height.
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }
    return label;
}

QColor white(double alpha) {
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    return colour;
}

void setStatus(QLabel* status, const QString& text, const QColor& colour) {
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, colour);
    status->setPalette(palette);
    status->setText(text);
}

} // namespace

ScreenPermissionOverlayController::ScreenPermissionOverlayController(Services services,
                                                                     QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

ScreenPermissionOverlayController::~ScreenPermissionOverlayController() {
    // The status label goes with the card as its child. After a close the pointer is null and this
    // does nothing.
    delete panel_;
}

ScreenPermissionOverlayController& ScreenPermissionOverlayController::shared() {
    // The empty second entry is openSettings, so the shared card gets no settings button.
    static ScreenPermissionOverlayController controller(Services{
        &ScreenCaptureService::hasAccess,
        {},
        [](const QString& message) { showToast(message); },
    });
    return controller;
}

void ScreenPermissionOverlayController::show() {
    // The position is set just after building, so a card the user has dragged stays where it was
    // put.
    if (!panel_) {
        build();
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen && !QGuiApplication::screens().isEmpty())
            screen = QGuiApplication::screens().constFirst();
        if (screen) {
            const QRect area = screen->availableGeometry();
            // build() has already fixed both sides, so the size is known before the card is shown.
            // On an area of 1920 × 1080 at the origin the centre is (959, 539), and a 420 × 316
            // card goes to (749, 381).
            panel_->move(area.center() - QPoint(panel_->width() / 2, panel_->height() / 2));
        }
    }
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
}

void ScreenPermissionOverlayController::build() {
    auto* card = new GuidanceCard;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 12, 24, 12);
    column->setSpacing(8);
    // Together with the stretch at the end, this centres the contents vertically when the card is
    // taller than they are.
    column->addStretch();

    // The program's icon where it has one; without, the texts take the room.
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull()) {
        auto* icon = new QLabel;
        icon->setAlignment(Qt::AlignHCenter);
        icon->setPixmap(appIcon.pixmap(72, 72));
        icon->setFixedHeight(72);
        column->addWidget(icon);
    }

    // 420 - 56 gives 364 points, which fits in the 372 left between the two 24-point side margins.
    const int wrap = panelSize.width() - 56;
    column->addWidget(label(tr("桌面拒绝了截图请求"), 11, false, white(0.55)));
    column->addWidget(label(tr("允许 Vistrel 读取屏幕内容"), 15, true, Qt::white));
    column->addWidget(label(tr("当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，"
                               "或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。"),
                            12, false, white(0.78), wrap));
    column->addWidget(
        label(tr("也可以确认 DISPLAY 指向正在运行的 X 服务器。"), 11, false, white(0.55), wrap));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    if (services_.openSettings) {
        auto* open = new QPushButton(tr("打开系统设置"));
        open->setDefault(true);
        connect(open, &QPushButton::clicked, this,
                &ScreenPermissionOverlayController::openSettingsTapped);
        buttons->addWidget(open);
    }
    auto* recheck = new QPushButton(tr("重新检测"));
    connect(recheck, &QPushButton::clicked, this,
            &ScreenPermissionOverlayController::recheckTapped);
    buttons->addWidget(recheck);
    auto* close = new QPushButton(tr("关闭"));
    connect(close, &QPushButton::clicked, this, &ScreenPermissionOverlayController::closeTapped);
    buttons->addWidget(close);
    buttons->addStretch();
    column->addLayout(buttons);

    auto* status = label(QString(), 11, false, granted);
    // Its line is kept free while it is empty, so a later status never squeezes the texts.
    status->setMinimumHeight(status->fontMetrics().height());
    column->addWidget(status);
    column->addStretch();

    // Taller where the texts need it (a larger font, a longer translation).
    card->setFixedHeight(
        std::max(panelSize.height(), column->totalHeightForWidth(panelSize.width())));
    // Both are guarded pointers, so they turn null by themselves if the widgets are destroyed
    // elsewhere.
    panel_ = card;
    statusLabel_ = status;
}

void ScreenPermissionOverlayController::openSettingsTapped() {
    if (services_.openSettings)
        services_.openSettings();
}

void ScreenPermissionOverlayController::recheckTapped() {
    // Null before the first show() and after a close; the method is public and may be called then.
    if (!statusLabel_)
        return;
    if (services_.hasAccess()) {
        setStatus(statusLabel_, tr("已获得权限，请重新启动 App 后生效。"), granted);
        services_.showToast(tr("已获得截屏权限，请重新启动 App"));
    } else {
        setStatus(statusLabel_, tr("仍未获得权限：请确认 Vistrel 运行在 X11 会话中。"), refused);
    }
}

void ScreenPermissionOverlayController::closeTapped() {
    if (!panel_)
        return;
    panel_->hide();
    // This can run inside the clicked signal of a button on the card, so deletion waits for the
    // event loop; deleting at once would destroy the sender during its own signal.
    panel_->deleteLater();
    // Cleared now, not when the deletion happens, so a show() in between builds a new card instead
    // of raising the one about to go.
    panel_.clear();
    statusLabel_.clear();
}
