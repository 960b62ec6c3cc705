/*
 * Runs the life of pins on screen, from storing or reading an image to closing its window.
 * pinImage() stores an image and then shows it; restore() reads a stored one back and shows it.
 * show() enters the new controller in a shared registry, which the other calls search by pin id. A
 * closing window calls windowWillClose(), which takes the controller out again, prunes the store
 * and schedules the deletion. Pruning spares the ids in openIds(), so the registry must be up to
 * date before each prune.
 */
#include "pins/PinWindowController.h"

#include "app/AppSettings.h"
#include "app/NotificationCenter.h"
#include "imaging/ImageEncoding.h"
#include "output/ImageSaveFlow.h"
#include "pins/PinGeometry.h"
#include "pins/PinImageView.h"
#include "pins/PinWindow.h"
#include "pins/PinsLog.h"
#include "platform/AllDesktops.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QHash<QUuid, PinWindowController*>& registry() {
    static QHash<QUuid, PinWindowController*> controllers;
    return controllers;
}

void postListChanged() {
    NotificationCenter::shared().post(QString::fromLatin1(Notifications::pinLibraryListDidChange));
}

// The pin opens on the screen under the pointer, where the user's attention is.
QRectF visibleArea(QPoint pointer) {
    QScreen* screen = QGuiApplication::screenAt(pointer);
    // The pointer can lie on no screen, for example in a gap between monitors.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->availableGeometry()) : PinGeometry::fallbackVisibleArea;
}

} // namespace

PinServices& PinWindowController::services() {
    static PinServices services = PinServices::defaults();
    return services;
}

const QHash<QUuid, PinWindowController*>& PinWindowController::openControllers() {
    return registry();
}

// A snapshot for prune(), which neither counts nor removes the pins in it.
QSet<QUuid> PinWindowController::openIds() {
    const QList<QUuid> keys = registry().keys();
    return {keys.cbegin(), keys.cend()};
}

PinWindowController::PinWindowController(const QUuid& id, const QImage& image, double scale)
    : id_(id)
    , image_(image)
    , scale_(std::max(scale, minimumPinScale)) {
    const QPoint pointer = QCursor::pos();
    const QRectF visible = visibleArea(pointer);
    const QSizeF size = PinGeometry::openingSize(naturalSize(), visible);
    QList<QPointF> openOrigins;
    // This controller is not registered until show() has constructed it, so the list holds the
    // other pins' corners only, measured without their shadows.
    for (const PinWindowController* open : std::as_const(registry()))
        openOrigins.append(open->window_->pinGeometry().topLeft());
    const QPointF origin = PinGeometry::clearOfOpenPins(
        PinGeometry::openingOrigin(pointer, size, visible), size, visible, openOrigins);

    window_ = std::make_unique<PinWindow>(services().settings().pinAlwaysOnTop());
    window_->setPinGeometry(PinGeometry::windowRect({origin, size}));
    window_->onEscape = [window = QPointer<PinWindow>(window_.get())] {
        if (window)
            window->close();
    };
    // Captures a bare this, so the destructor clears it before the window is destroyed; a close
    // after that calls nothing.
    window_->onClosed = [this] { windowWillClose(); };

    // The window is the view's Qt parent and deletes it, so view_ is valid only as long as window_
    // is.
    view_ = new PinImageView(image_, services().doubleClickInterval, window_.get());
    window_->setContent(view_);
    const QPointer<PinWindowController> self(this);
    view_->onSingleClick = [self] {
        if (self)
            services().openInEditor(self->id_, self->image_);
    };
    view_->onDoubleClick = [self] {
        if (self)
            self->closeWindow();
    };
    view_->onZoom = [self](double amount) {
        if (self)
            self->applyZoom(amount);
    };
    view_->onContextMenu = [self](QPoint position) {
        if (self)
            self->showContextMenu(position);
    };
}

PinWindowController::~PinWindowController() {
    if (window_)
        window_->onClosed = nullptr;
}

PinWindow* PinWindowController::window() const {
    return window_.get();
}

// Reads the current image_, so the result changes once replaceImage() has assigned a new one. An
// image of 800 by 600 pixels at scale 2 measures 400 by 300.
QSizeF PinWindowController::naturalSize() const {
    return PinGeometry::naturalSize(image_.size(), scale_);
}

PinFailure PinWindowController::pinImage(const QImage& image, double scale) {
    PinLibraryStore& store = services().store();
    const auto added = store.add(image, scale);
    if (!added.hasValue()) {
        showErrorAlert(added.error());
        return added.error();
    }
    // Show before pruning: only then is the new pin in openIds(). With a limit of 0, pruning first
    // would delete the image that was just stored. A failed prune is only logged, since the pin is
    // already stored and open.
    show(added.value(), image);
    if (store.prune(services().settings().pinLibraryLimit(), openIds()))
        qCInfo(lcPins) << "pin library not pruned after pinning";
    return std::nullopt;
}

void PinWindowController::show(const PinLibraryStore::Entry& entry, const QImage& image) {
    if (PinWindowController* open = registry().value(entry.id)) {
        open->window_->raise();
        open->window_->activateWindow();
        return;
    }
    // Held by the registry from here on; windowWillClose() ends it with deleteLater(). Registering
    // comes before showing, so a close at any later moment finds the entry it has to remove.
    auto* controller = new PinWindowController(entry.id, image, entry.scale);
    registry().insert(entry.id, controller);
    PinWindow* window = controller->window_.get();
    window->winId(); // the native window must exist before the desktop hint is set
    showOnAllDesktops(window->windowHandle());
    window->show();
    window->raise();
    window->activateWindow();
    postListChanged();
}

// Both ways write to the store: an open pin goes through replaceImage(), which also refreshes its
// view and frame.
PinFailure PinWindowController::updateImage(const QUuid& id, const QImage& image) {
    if (PinWindowController* open = registry().value(id))
        return open->replaceImage(image);
    const auto replaced = services().store().replace(id, image);
    if (!replaced.hasValue())
        return replaced.error();
    return std::nullopt;
}

PinFailure PinWindowController::restore(const QUuid& id) {
    if (PinWindowController* open = registry().value(id)) {
        open->window_->raise();
        open->window_->activateWindow();
        return std::nullopt;
    }
    PinLibraryStore& store = services().store();
    const auto entry = store.entry(id);
    if (!entry)
        return PinStoreError::imageNotFound();
    // Reading the image counts as a use and moves the pin to the front of the store. The entry was
    // copied before that, which does no harm because show() takes only its id and scale.
    const auto image = store.image(id);
    if (!image.hasValue())
        return image.error();
    show(*entry, image.value());
    return std::nullopt;
}

// The store goes first: if the removal fails, the window stays open and the pin is still usable.
PinFailure PinWindowController::removeAndClose(const QUuid& id) {
    if (auto failure = services().store().remove(id))
        return failure;
    if (PinWindowController* open = registry().value(id))
        open->closeWindow();
    return std::nullopt;
}

void PinWindowController::closeAll() {
    // Each close takes its controller out of the registry through windowWillClose(), so the loop
    // must run over a copy. Closing three pins therefore prunes and announces the list three
    // times.
    const QList<PinWindowController*> open = registry().values();
    for (PinWindowController* controller : open)
        controller->closeWindow();
    registry().clear();
}

void PinWindowController::applyLibraryLimit() {
    if (services().store().prune(services().settings().pinLibraryLimit(), openIds()))
        qCInfo(lcPins) << "pin library not pruned after the limit changed";
    postListChanged();
}

void PinWindowController::showErrorAlert(const PinStoreError& error) {
    services().showErrorAlert(error);
}

void PinWindowController::presentSavePanel(const QImage& image) {
    ImageSaveFlow flow;
    // Pins float above other windows, and the dialog above pins: nothing has to leave first.
    flow.askPath = [](SaveFormat format, const QString& proposed,
                      std::function<void(std::optional<QString>)> chosen) {
        chosen(services().askSavePath(format, proposed));
    };
    // Encoding a large pin (HEIC, a 4K screenshot) takes seconds: off the interface thread, as
    // the editor saves.
    flow.write = [image, quality = services().settings().imageQuality()](
                     const QString& path, SaveFormat format,
                     std::function<void(const WrittenImage&)> written) {
        // The worker holds its own copies of image, format, quality and path, so the pin may close
        // while encoding runs. The continuation is bound to the application object, which brings
        // written() back to the interface thread.
        QtConcurrent::run([image, format, quality, path] {
            return writeEncodedImage(image, format, quality, path);
        })
            .then(QCoreApplication::instance(),
                  [image, written = std::move(written)](const std::optional<QString>& problem) {
                      written({problem, image, {}});
                  });
    };
    flow.showFailure = [](const QString& reason) { services().showSaveFailure(reason); };
    flow.saved = [](const WrittenImage& written) {
        // Settings are read when this callback runs, so a change made while the file was being
        // written already counts.
        PinServices& finished = services();
        AppSettings& current = finished.settings();
        if (current.alsoCopyOnSave())
            finished.copyImage(written.image);
        if (current.playCaptureSound())
            finished.playSaveSound();
    };
    flow.run(services().settings(), QDateTime::currentDateTime());
}

PinFailure PinWindowController::replaceImage(const QImage& image) {
    // Must be taken before image_ changes, because replacedFrame() needs both the old and the new
    // natural size. The store is written next, and a failure there leaves image, view and frame as
    // they were.
    const QSizeF oldNatural = naturalSize();
    const auto replaced = services().store().replace(id_, image);
    if (!replaced.hasValue())
        return replaced.error();
    image_ = image;
    view_->setImage(image_);
    const QRectF frame =
        PinGeometry::replacedFrame(QRectF(window_->pinGeometry()), oldNatural, naturalSize());
    window_->setPinGeometry(PinGeometry::windowRect(frame));
    return std::nullopt;
}

void PinWindowController::applyZoom(double amount) {
    const auto frame =
        PinGeometry::zoomedFrame(QRectF(window_->pinGeometry()), naturalSize(), amount);
    // No frame means that this zoom step changes nothing.
    if (frame)
        window_->setPinGeometry(PinGeometry::windowRect(*frame));
}

std::unique_ptr<QMenu> PinWindowController::makeContextMenu() {
    auto menu = std::make_unique<QMenu>();
    menu->addAction(tr("复制"), this, &PinWindowController::copyImage);
    menu->addAction(tr("保存…"), this, &PinWindowController::saveImage);
    menu->addSeparator();
    menu->addAction(tr("Pin 图库"), this, &PinWindowController::openLibrary);
    menu->addSeparator();
    menu->addAction(tr("关闭"), this, &PinWindowController::closeWindow);
    menu->addAction(tr("关闭全部 Pin 窗口"), this, &PinWindowController::closeAllWindows);
    return menu;
}

void PinWindowController::showContextMenu(QPoint globalPosition) {
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    // The chosen action may close this pin; the menu is gone before that takes effect.
    menu->exec(globalPosition);
}

void PinWindowController::stayUnder(QObject& editor) {
    QWindow* window = window_ ? window_->windowHandle() : nullptr;
    // A pin that is not on top has nothing to give up or restore. This also covers a second call
    // while the first editor lives: the flag is already off, so no second connection is made.
    if (!window || !(window->flags() & Qt::WindowStaysOnTopHint))
        return;
    // On the native window: the widget's own flags would hide and show it anew.
    window->setFlag(Qt::WindowStaysOnTopHint, false);
    // With this as context, the connection ends if the pin closes before the editor. The setting
    // is read when the editor goes, so the pin follows the preference of that moment, not the one
    // it opened with.
    connect(&editor, &QObject::destroyed, this, [this] {
        if (window_ && window_->windowHandle())
            window_->windowHandle()->setFlag(Qt::WindowStaysOnTopHint,
                                             services().settings().pinAlwaysOnTop());
    });
}

void PinWindowController::copyImage() {
    if (!services().copyImage(image_))
        return;
    services().showToast(tr("已复制到剪贴板"), window_->pinGeometry());
}

void PinWindowController::saveImage() {
    presentSavePanel(image_);
}

void PinWindowController::openLibrary() {
    services().openLibrary();
}

// Closing runs through PinWindow::closeEvent() and onClosed into windowWillClose(), the same path
// as a close by the window system.
void PinWindowController::closeWindow() {
    window_->close();
}

void PinWindowController::closeAllWindows() {
    closeAll();
}

void PinWindowController::windowWillClose() {
    // A repeated close finds the entry gone and stops here, so the cleanup runs once.
    if (registry().value(id_) != this)
        return;
    // Must precede the prune, so that this pin counts as closed. With a limit of 5 and five closed
    // pins, closing another makes six, and the least recently used one is removed.
    registry().remove(id_);
    const auto failure =
        services().store().prune(services().settings().pinLibraryLimit(), openIds());
    if (failure)
        qCInfo(lcPins) << "pin library not pruned after a pin closed";
    postListChanged();
    // Closing can start inside one of this pin's own event handlers.
    deleteLater();
    releaseFreeMemoryLater();
}
