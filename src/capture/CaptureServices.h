// Everything the capture controller reaches outside itself: the screenshots, the overlay and
// the countdown it creates, the clipboard, history, dialogs and alerts of the selection
// actions, and the hand-overs to subsystems built above capture (pins, the editor window, the
// in-place editor), which the shell sets. Tests replace any of them with fakes.
#pragma once

#include "annotation/EditorCanvasTool.h"
#include "app/SaveFormat.h"
#include "capture/CaptureResult.h"
#include "capture/Countdown.h"
#include "platform/ScreenSource.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class QScreen;
class QWidget;
class SelectionOverlayController;

// What the in-place editor starts from. It lives inside the overlay's full-screen window and
// keeps the overlay as its backdrop until it closes.
struct InlineEditRequest {
    // The overlay's full-screen window: the editor's widgets become its children.
    QWidget* host = nullptr;
    SelectionOverlayController* overlay = nullptr;
    QImage fullScreen;
    QScreen* screen = nullptr;
    // Points of the screen, y down, origin at the screen's top-left corner.
    QRectF selection;
    EditorCanvasTool tool = EditorCanvasTool::select;
};

// The in-place editor as the capture holds it; deleting it closes the editor.
class InlineEditing : public QObject {
public:
    using QObject::QObject;
    // The screen under the editor went away with the capture: what was drawn on it is handed
    // to where the user can still reach it, and the editor closes.
    virtual void keepDrawingsOfLostScreen() = 0;
};

struct CaptureServices {
    // --- taking the screenshot
    std::function<bool()> hasAccess;
    std::function<void()> requestAccess;
    // The permission guidance, shown where capture is refused.
    std::function<void()> showPermissionGuidance;
    std::function<QScreen*()> screenUnderMouse;
    std::function<QFuture<CaptureResult<QImage>>(QScreen& screen)> captureScreen;
    // The window with the keyboard focus, read while nothing of ours has it.
    std::function<std::optional<quint32>()> activeWindow;
    // The window a delayed window capture takes, given the one that was active.
    std::function<QFuture<CaptureResult<WindowInfo>>(std::optional<quint32> active)>
        frontmostWindow;
    std::function<QFuture<CaptureResult<QImage>>(const WindowInfo& window)> captureWindow;
    std::function<std::unique_ptr<SelectionOverlayController>()> makeOverlay;
    // While the screenshot of a selection capture is taken: makes what the overlay will show
    // it in ready over that screen, unseen. Optional.
    std::function<void(QScreen& screen)> prepareOverlay;
    std::function<std::unique_ptr<Countdown>()> makeCountdown;

    // --- messages
    // A modal warning with the title, the text and the button "好"; above `parent` when given.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showAlert;
    // The HUD message, centred on the anchor (global coordinates, y down).
    std::function<void(const QString& message, const QRectF& anchor)> showToast;
    std::function<void()> playCaptureSound;

    // --- the selection actions
    std::function<AppSettings&()> settings;
    // Puts the image on the clipboard as PNG with a temporary file of that name. The clipboard
    // is taken at once and the PNG made after; the future gives the PNG bytes the clipboard
    // holds, or none: at once when the clipboard did not take the item, later when no PNG
    // could be made.
    std::function<QFuture<std::optional<QByteArray>>(const QImage& image, const QString& fileName)>
        copyImage;
    // The capture history, from PNG bytes already made (giving the capture's id there, null
    // when it was refused), or from an image to encode.
    std::function<QUuid(const QByteArray& png, const QImage& image)> addPngToHistory;
    // Takes a capture out of the history again, also one still being written.
    std::function<void(const QUuid& id)> removeFromHistory;
    std::function<void(const QImage& image)> addImageToHistory;
    // The save dialog, starting at the proposed path (folder and name); the chosen path or
    // none when cancelled.
    std::function<std::optional<QString>(SaveFormat format, const QString& proposedPath)>
        askSavePath;
    // Writes the file atomically; the reason in the user's words when it fails.
    std::function<std::optional<QString>(const QString& path, const QByteArray& data)> writeFile;
    std::function<QDateTime()> now;

    // --- hand-overs to the subsystems above capture
    std::function<void(const QImage& image, double scale)> pinImage;
    std::function<void(const QImage& image, bool startOCR, bool translate)> openEditor;
    // The in-place editor; onClose runs once when it has closed and dismissed its backdrop.
    // When unset, picking a tool opens the selection in the editor window instead.
    std::function<std::unique_ptr<InlineEditing>(const InlineEditRequest& request,
                                                 std::function<void()> onClose)>
        openInlineEditor;

    // Once, soon after start: makes now what the first capture would otherwise wait for (the
    // screen connection and its shared buffer, a worker thread, the overlay's window, fonts).
    std::function<void()> warmUp;

    // --- timing
    std::chrono::milliseconds watchdog{8000};
    // Between the end of a countdown and the screenshot, so the badge is gone from the screen.
    std::chrono::milliseconds afterCountdown{120};

    // The real screens, dialogs, clipboard, history and sound of this session. The pin and
    // editor hand-overs only log until the shell sets them.
    [[nodiscard]] static CaptureServices system();
};
