/*
 * Runs a window that lists stored pins as cards and passes card clicks on to the pin windows or
 * the store. reload() is the path by which data reaches the widgets: it copies the store's entries
 * into the model, then derives the empty text, footer counts and button state. It runs at
 * construction, on the list-changed notification and before each showLibrary(). The widgets are
 * built before the first reload or resize event, since both dereference them. Closing saves the
 * frame and hides the window, so one instance serves the whole run.
 */
#include "pins/PinLibraryController.h"

#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "pins/PinLibraryModel.h"
#include "pins/PinLibraryStore.h"
#include "pins/PinWindowController.h"
#include "platform/AllDesktops.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr QSize initialSize{760, 480};
constexpr QSize smallestSize{520, 340};
constexpr int footerHeight = 44;

} // namespace

PinLibraryController::PinLibraryController(PinLibraryStore& store, UserDefaults& defaults)
    // Not above other windows: the settings it leads to ("设置…" in the tray) must open over it.
    : QWidget(nullptr, Qt::Window)
    , store_(store)
    , defaults_(defaults) {
    // Without this, closing the library as the last visible window could end the application,
    // although it is meant to go on running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Pin 图库"));
    setMinimumSize(smallestSize);
    buildLayout();

    // The centred default is set first so that it stands when no frame is saved or
    // restoreGeometry() refuses the bytes. A usable saved frame then overrides both size and
    // position.
    resize(initialSize);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), initialSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    if (const auto saved = defaults_.string(QString::fromLatin1(frameKey)))
        restoreGeometry(QByteArray::fromBase64(saved->toLatin1()));

    NotificationCenter::shared().observe(
        QString::fromLatin1(Notifications::pinLibraryListDidChange), this,
        [this](const QVariant&) { reload(); });
    reload();
}

PinLibraryController::~PinLibraryController() = default;

PinLibraryController& PinLibraryController::shared() {
    // Created at the first call and never deleted, so no widget is destroyed among the static
    // objects at exit, when QApplication may already be gone.
    static auto* controller =
        new PinLibraryController(PinWindowController::services().store(), UserDefaults::shared());
    return *controller;
}

const QList<PinLibraryEntry>& PinLibraryController::entries() const {
    return model_->entries();
}

void PinLibraryController::buildLayout() {
    model_ = new PinLibraryModel(this);
    // The callback looks the id up among the open controllers each time it is called, so the
    // delegate holds no copy of the open state that could go stale.
    delegate_ = new PinLibraryCardDelegate(
        store_, [](const QUuid& id) { return PinWindowController::openControllers().contains(id); },
        this);
    connect(delegate_, &PinLibraryCardDelegate::buttonClicked, this,
            &PinLibraryController::cardButtonClicked);

    collectionView_ = new QListView(this);
    collectionView_->setViewMode(QListView::IconMode);
    // Icon mode by itself lets items be dragged about; static movement keeps the cards in the
    // model's order.
    collectionView_->setMovement(QListView::Static);
    collectionView_->setResizeMode(QListView::Adjust);
    collectionView_->setFlow(QListView::LeftToRight);
    collectionView_->setWrapping(true);
    collectionView_->setUniformItemSizes(true);
    collectionView_->setSpacing(PinCard::spacing / 2);
    collectionView_->setSelectionMode(QAbstractItemView::NoSelection);
    collectionView_->setFrameShape(QFrame::NoFrame);
    collectionView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    collectionView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView_->viewport()->setAutoFillBackground(false);
    collectionView_->setMouseTracking(true);
    collectionView_->setItemDelegate(delegate_);
    collectionView_->setModel(model_);
    collectionView_->setContentsMargins(PinCard::spacing / 2, PinCard::spacing / 2,
                                        PinCard::spacing / 2, PinCard::spacing / 2);

    // A child of the list and in no layout, so it lies over the cards' area without taking space
    // from it. resizeEvent() has to place it by hand.
    emptyLabel_ = new QLabel(tr("暂无 Pin 图片，截图后点击“图钉”即可添加。"), collectionView_);
    emptyLabel_->setTextFormat(Qt::PlainText);
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setWordWrap(true);
    emptyLabel_->setForegroundRole(QPalette::PlaceholderText);
    QFont emptyFont = emptyLabel_->font();
    emptyFont.setPointSizeF(13);
    emptyLabel_->setFont(emptyFont);

    auto* footer = new QWidget(this);
    footer->setFixedHeight(footerHeight);
    statusLabel_ = new QLabel(footer);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setForegroundRole(QPalette::PlaceholderText);
    QFont statusFont = statusLabel_->font();
    statusFont.setPointSizeF(12);
    statusLabel_->setFont(statusFont);
    closeAllButton_ = new QPushButton(tr("关闭全部 Pin 窗口"), footer);
    connect(closeAllButton_, &QPushButton::clicked, this, [] { PinWindowController::closeAll(); });
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(14, 0, 14, 0);
    footerLayout->setSpacing(12);
    // The stretch of 1 gives the label all spare width, which keeps the button at the right edge.
    footerLayout->addWidget(statusLabel_, 1);
    footerLayout->addWidget(closeAllButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(collectionView_, 1);
    layout->addWidget(footer);
}

// The model is filled first because the pin count is read back from it. The open count comes from
// the window controllers instead, so the button depends on open windows and not on what is stored.
void PinLibraryController::reload() {
    model_->setEntries(store_.entries());
    const qsizetype count = model_->entries().size();
    const qsizetype open = PinWindowController::openControllers().size();
    emptyLabel_->setVisible(count == 0);
    statusLabel_->setText(tr("%1 张 Pin 图片，%2 个已打开").arg(count).arg(open));
    closeAllButton_->setEnabled(open > 0);
}

void PinLibraryController::showLibrary() {
    reload();
    // Where the pins are, on every desktop; the window manager forgets it at each hiding.
    winId();
    // windowHandle() is null until the native window exists; the winId() call before it forces
    // that creation, so the two must stay in this order.
    showOnAllDesktops(windowHandle());
    show();
    raise();
    activateWindow();
}

// Each case leaves failure empty on success, so one check at the end covers them all. Saving reads
// the full image through the store, which also moves the pin's last access time forward.
void PinLibraryController::cardButtonClicked(const QUuid& id, PinCard::Button button) {
    PinFailure failure;
    switch (button) {
    case PinCard::Button::show:
        failure = PinWindowController::restore(id);
        break;
    case PinCard::Button::save: {
        const auto image = store_.image(id);
        if (image.hasValue())
            PinWindowController::presentSavePanel(image.value());
        else
            failure = image.error();
        break;
    }
    case PinCard::Button::remove:
        failure = PinWindowController::removeAndClose(id);
        break;
    }
    if (failure)
        PinWindowController::showErrorAlert(*failure);
}

void PinLibraryController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect area = collectionView_->rect();
    // Leaves 20 pixels on either side: a list 760 wide gives a label 720 wide starting at 20.
    // Below 40 the width stops at 0 instead of turning negative.
    const int width = std::max(0, area.width() - 40);
    emptyLabel_->setGeometry(QRect(area.left() + 20, area.top(), width, area.height()));
}

// Ignoring the event after hiding keeps Qt from carrying the close through, so the widget and its
// notification handler live on for the next showLibrary().
void PinLibraryController::closeEvent(QCloseEvent* event) {
    saveFrame();
    hide();
    event->ignore();
}

void PinLibraryController::saveFrame() {
    // The geometry is binary while the defaults hold a string here, hence Base64; the constructor
    // reverses exactly this encoding.
    defaults_.setValue(QString::fromLatin1(frameKey),
                       QString::fromLatin1(saveGeometry().toBase64()));
}
