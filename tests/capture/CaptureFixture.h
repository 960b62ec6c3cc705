// A capture controller over fake services: screenshots and window lookups whose results the
// test releases, and a record of every alert, message, copy, save, pin and editor it asked
// for. The overlay and the countdown are the real ones (the countdown ticks fast).
#pragma once

#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "capture/CaptureController.h"
#include "capture/DelayCountdownController.h"
#include "capture/SelectionOverlayController.h"

#include <QDir>
#include <QGuiApplication>
#include <QPromise>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace CaptureFixture {

// An in-place editor that only tells when the capture asks it to keep its drawings.
class FakeInlineEditor final : public InlineEditing {
public:
    // May stay empty; the request is then ignored.
    std::function<void()> onKeepDrawings;
    void keepDrawingsOfLostScreen() override {
        if (onKeepDrawings)
            onKeepDrawings();
    }
};

// One request a fake service has received but not answered. Copies share the promise, so releasing
// the copy in a list completes the future the controller holds.
template <typename T> struct Pending {
    std::shared_ptr<QPromise<CaptureResult<T>>> promise;

    // Takes a success or a failure, as CaptureResult is built from either. Call it once per
    // request: after finish() the promise accepts no further result.
    void release(CaptureResult<T> result) const {
        promise->addResult(std::move(result));
        promise->finish();
    }
};

// Hands out a future that has started but has no result yet. The copy in the list keeps the
// request open, since a QPromise destroyed unfinished cancels its future.
template <typename T> QFuture<CaptureResult<T>> hold(QList<Pending<T>>& pending) {
    Pending<T> request{std::make_shared<QPromise<CaptureResult<T>>>()};
    request.promise->start();
    pending.append(request);
    return request.promise->future();
}

struct Alert {
    QWidget* parent = nullptr;
    QString title;
    QString text;
};

struct EditorOpening {
    QImage image;
    bool startOCR = false;
    bool translate = false;
};

// The screen in points and a screenshot of it at twice that: left half red, right half blue,
// with a green square at (10, 10) points, so a wrong mapping shows in the pixels.
inline QImage doubleScreenshot(const QSize& points) {
    // A screen of 1920 × 1080 points gives an image of 3840 × 2160 pixels, blue from x = 1920 on.
    QImage image(points * 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    // Pixels 20 to 39 are points 10 to 19, so the square is 10 points a side. It is drawn last,
    // over the red.
    for (int y = 20; y < 40; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 255, 0));
    }
    return image;
}

// The fixture's timers: a capture's watchdog, the countdown's tick and the pause after it.
inline constexpr std::chrono::milliseconds watchdogTime{150};
// This and afterCountdown stay far below watchdogTime: settle() in the controller's tests waits 10
// + 5 + 20 = 35 ms and counts on the 150 ms watchdog still running then.
inline constexpr std::chrono::milliseconds countdownTick{10};
inline constexpr std::chrono::milliseconds afterCountdown{5};

// The services capture this, so a Capture has to stay where it was built; moved, it would leave
// them pointing at the old object. They read the flags below at each call, which lets a test
// change an answer after construction.
struct Capture {
    // adjust: changes to the fake services before the controller is made.
    explicit Capture(const std::function<void(CaptureServices&)>& adjust = {}) {
        // The settings are built on a reference to the defaults, so the defaults have to exist
        // first.
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.json")));
        settings = std::make_unique<AppSettings>(*defaults);
        CaptureServices services;
        services.hasAccess = [this] { return accessGranted; };
        services.requestAccess = [this] { ++accessRequests; };
        services.showPermissionGuidance = [this] { ++guidanceShown; };
        services.screenUnderMouse = [] { return QGuiApplication::primaryScreen(); };
        services.captureScreen = [this](QScreen&) { return hold(screenshots); };
        services.activeWindow = [this] { return focusedWindow; };
        // The id is recorded as it was passed, empty included, so a test can tell which focus the
        // controller read before it asked.
        services.frontmostWindow = [this](std::optional<quint32> active) {
            frontmostAskedWith.append(active);
            return hold(windowLookups);
        };
        services.captureWindow = [this](const WindowInfo& window) {
            capturedWindows.append(window.id);
            return hold(windowShots);
        };
        // The real overlay gets an empty window list that is ready at once, so no test depends on
        // the windows open on the desktop.
        services.makeOverlay = [] {
            return std::make_unique<SelectionOverlayController>(
                [] { return QtFuture::makeReadyFuture(QList<WindowInfo>{}); });
        };
        services.makeCountdown = [] {
            return std::make_unique<DelayCountdownController>(countdownTick);
        };
        services.showAlert = [this](QWidget* parent, const QString& title, const QString& text) {
            alerts.append({parent, title, text});
        };
        services.showToast = [this](const QString& message, const QRectF& anchor) {
            toasts.append({message, anchor});
        };
        services.playCaptureSound = [this] { ++sounds; };
        services.settings = [this]() -> AppSettings& { return *settings; };
        // Each attempt is recorded first, even one that is then refused. A refusal answers at once
        // with no PNG and wins over holdCopies; a held copy answers when the test finishes its
        // promise; otherwise the bytes carry the running count, "png of 1" for the first copy, so
        // a test can tell which copy reached the history or a file.
        services.copyImage = [this](const QImage& image, const QString& name) {
            copies.append({image, name});
            if (!clipboardTakes)
                return QtFuture::makeReadyFuture(std::optional<QByteArray>());
            if (holdCopies) {
                heldCopies.append(std::make_shared<QPromise<std::optional<QByteArray>>>());
                heldCopies.last()->start();
                return heldCopies.last()->future();
            }
            return QtFuture::makeReadyFuture(
                std::optional(QByteArray("png of ") + QByteArray::number(copies.size())));
        };
        services.addPngToHistory = [this](const QByteArray& png, const QImage& image) {
            historyPngs.append({png, image.size()});
            return QUuid::createUuid();
        };
        services.addImageToHistory = [this](const QImage& image) { historyImages.append(image); };
        // Notes whether the overlay was visible at the moment of asking, which could not be told
        // afterwards. It reads controller, which is set only at the end of this constructor, so it
        // can run only once that is done.
        services.askSavePath = [this](SaveFormat format,
                                      const QString& proposed) -> std::optional<QString> {
            SelectionOverlayController* overlay = controller->selectionOverlay();
            dialogs.append(
                {format, proposed, overlay && overlay->window() && overlay->window()->isVisible()});
            return savePath;
        };
        // An empty result means success and a string is the error text. A failing write leaves
        // nothing in written.
        services.writeFile = [this](const QString& path,
                                    const QByteArray& data) -> std::optional<QString> {
            if (writeFails)
                return QStringLiteral("磁盘已满");
            written.append({path, data});
            return std::nullopt;
        };
        // A fixed clock makes names built from the time predictable. Month, day, hour, minute and
        // second are all below ten, so a missing leading zero would show.
        services.now = [] { return QDateTime(QDate(2026, 5, 4), QTime(9, 8, 7)); };
        // The last field records whether the overlay still existed when the pin was made, so tests
        // can check the order of the two.
        services.pinImage = [this](const QImage& image, double scale) {
            pins.append({image, scale, controller->selectionOverlay() != nullptr});
        };
        services.openEditor = [this](const QImage& image, bool ocr, bool translate) {
            editors.append({image, ocr, translate});
        };
        services.watchdog = watchdogTime;
        services.afterCountdown = afterCountdown;
        // Runs after the defaults are in place, so a test's replacement wins. An empty function is
        // skipped, because calling one throws.
        if (adjust)
            adjust(services);
        controller = std::make_unique<CaptureController>(std::move(services));
    }

    [[nodiscard]] QScreen& screen() const { return *QGuiApplication::primaryScreen(); }
    [[nodiscard]] QSize screenPoints() const { return screen().geometry().size(); }

    // Starts an area capture and lets its screenshot arrive: the overlay is up afterwards.
    [[nodiscard]] bool openOverlay() {
        // Counting from the present size lets this work again after earlier captures, and makes
        // last() the new request. If none arrives, for instance because access is refused, the
        // wait runs out and the result is false.
        const qsizetype before = screenshots.size();
        controller->startSelectionCapture();
        if (!QTest::qWaitFor([&] { return screenshots.size() > before; }))
            return false;
        screenshots.last().release(doubleScreenshot(screenPoints()));
        // The overlay appears in a continuation of the future, so the event loop has to run before
        // it can be seen.
        return QTest::qWaitFor([&] { return controller->selectionOverlay() != nullptr; });
    }

    // What the user chose, as the overlay's view reports it.
    void choose(const SelectionAction& action) const {
        // Needs an overlay that is up, as after a successful openOverlay(); neither pointer is
        // checked here.
        controller->selectionOverlay()->view()->onAction(action);
    }
    void choose(SelectionAction::Kind kind, const QRectF& rect) const {
        choose(SelectionAction::withRect(kind, rect));
    }

    // Writes the raw key to the store beneath AppSettings, so the key has to be spelled as the
    // settings read it.
    void set(const char* key, const QVariant& value) const {
        defaults->setValue(QString::fromLatin1(key), value);
    }

    // Declared first and so destroyed last: the directory is removed only after the objects that
    // use the file in it are gone.
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AppSettings> settings;

    bool accessGranted = true;
    int accessRequests = 0;
    int guidanceShown = 0;
    std::optional<quint32> focusedWindow;
    QList<Pending<QImage>> screenshots;
    QList<Pending<WindowInfo>> windowLookups;
    QList<Pending<QImage>> windowShots;
    QList<std::optional<quint32>> frontmostAskedWith;
    QList<quint32> capturedWindows;
    QList<Alert> alerts;
    QList<std::pair<QString, QRectF>> toasts;
    int sounds = 0;
    bool clipboardTakes = true;
    // The clipboard taken but the PNG not yet made, until the test finishes the promise.
    bool holdCopies = false;
    QList<std::shared_ptr<QPromise<std::optional<QByteArray>>>> heldCopies;
    QList<std::pair<QImage, QString>> copies;
    QList<std::pair<QByteArray, QSize>> historyPngs;
    QList<QImage> historyImages;
    struct Dialog {
        SaveFormat format;
        QString proposed;
        bool overlayVisible;
    };
    QList<Dialog> dialogs;
    // Empty at first, so askSavePath answers with no path until a test sets one.
    std::optional<QString> savePath;
    bool writeFails = false;
    QList<std::pair<QString, QByteArray>> written;
    struct Pin {
        QImage image;
        double scale;
        bool overlayStillUp;
    };
    QList<Pin> pins;
    QList<EditorOpening> editors;

    // Declared last and so destroyed first, while the records its services write to still exist.
    std::unique_ptr<CaptureController> controller;
};

} // namespace CaptureFixture
