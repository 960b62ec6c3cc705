/*
 * Connects the capture controller to the pins, the editor window and the in-place editor by
 * replacing three hand-overs in the system's capture services. An in-place edit runs through
 * openInlineEditor(), which turns the capture's request into the editor's own and returns a handle
 * for the capture to keep. The editor's lifetime is its own, so the handle and the backdrop
 * callbacks hold QPointers, which turn null once their object is destroyed.
 */
#include "shell/CaptureWiring.h"

#include "capture/CaptureController.h"
#include "capture/SelectionOverlayController.h"
#include "capture/SelectionView.h"
#include "editor/inline/InlineCaptureEditorController.h"
#include "editor/window/EditorWindowController.h"
#include "pins/PinWindowController.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The capture holds the in-place editor through this handle. The editor deletes itself when it
// closes (and then tells the capture), so the handle only asks an editor still open to go.
class InlineEditorHandle final : public InlineEditing {
public:
    explicit InlineEditorHandle(InlineCaptureEditorController* editor)
        : editor_(editor) {}
    // Deletion waits for the event loop, because the handle may be dropped while a call from the
    // editor, such as its close callback, is still on the stack.
    ~InlineEditorHandle() override {
        if (editor_)
            editor_->deleteLater();
    }
    void keepDrawingsOfLostScreen() override {
        if (editor_)
            editor_->keepDrawingsInEditorWindow();
    }

private:
    QPointer<InlineCaptureEditorController> editor_;
};

// pinImage() returns a value only on failure, so an empty result becomes true. The in-place editor
// receives this answer; the capture's own hand-over discards it.
bool pinAccepted(const QImage& image, double scale) {
    // A failure is shown by the pins themselves.
    return !PinWindowController::pinImage(image, scale).has_value();
}

// The in-place editor keeps the capture's history and sound.
struct InlineEditorExtras {
    std::function<QUuid(const QByteArray& png, const QImage& image)> addToHistory;
    std::function<void(const QUuid& id)> removeFromHistory;
    std::function<void()> playCaptureSound;
};

std::unique_ptr<InlineEditing> openInlineEditor(const InlineEditRequest& request,
                                                const InlineEditorExtras& extras,
                                                std::function<void()> onClose) {
    // Without a host, a screen and an overlay nothing opens, and onClose is dropped without being
    // called.
    if (!request.host || !request.screen || !request.overlay)
        return nullptr;
    const QRectF screenFrame = request.screen->geometry();
    SelectionOverlayController* overlay = request.overlay;

    InlineEditorRequest editorRequest;
    editorRequest.host = request.host;
    editorRequest.fullImage = request.fullScreen;
    editorRequest.screen = screenFrame;
    // The request's selection counts from the screen's corner, the editor's from the desktop's: on
    // a screen starting at (1920, 0), a selection at (100, 50) is passed on as (2020, 50).
    editorRequest.selection = request.selection.translated(screenFrame.topLeft());
    editorRequest.initialTool = request.tool;
    // The overlay may go before the editor does, and it may have no view, so both are checked on
    // every call.
    editorRequest.backdrop.setSelection = [overlay = QPointer(overlay)](const QRectF& rect) {
        if (overlay && overlay->view())
            overlay->view()->setSelection(rect);
    };
    editorRequest.backdrop.orderOut = [overlay = QPointer(overlay)] {
        if (overlay)
            overlay->orderOut();
    };
    editorRequest.backdrop.restore = [overlay = QPointer(overlay)] {
        if (overlay)
            overlay->restore();
    };
    editorRequest.onClose = std::move(onClose);

    InlineEditorServices services = InlineEditorServices::defaults();
    services.pinImage = pinAccepted;
    services.addToHistory = extras.addToHistory;
    services.removeFromHistory = extras.removeFromHistory;
    services.playCaptureSound = extras.playCaptureSound;
    auto* editor = openInlineCaptureEditor(std::move(editorRequest), std::move(services));
    if (!editor)
        return nullptr;
    return std::make_unique<InlineEditorHandle>(editor);
}

} // namespace

CaptureServices captureServices() {
    CaptureServices services = CaptureServices::system();
    services.pinImage = [](const QImage& image, double scale) { (void)pinAccepted(image, scale); };
    services.openEditor = [](const QImage& image, bool startOCR, bool translate) {
        EditorWindowController::show(image, std::nullopt, startOCR, translate);
    };
    // The history and sound functions are copied into the closure now, since the local services
    // end with this call. Replacing them later in the returned struct does not reach the in-place
    // editor.
    services.openInlineEditor =
        [extras = InlineEditorExtras{services.addPngToHistory, services.removeFromHistory,
                                     services.playCaptureSound}](const InlineEditRequest& request,
                                                                 std::function<void()> onClose) {
            return openInlineEditor(request, extras, std::move(onClose));
        };
    return services;
}

std::unique_ptr<CaptureController> makeCaptureController() {
    // The controller is also the timer's context object: if it is destroyed before the event loop
    // runs, the warm-up is dropped with it.
    auto controller = std::make_unique<CaptureController>(captureServices());
    // Once launching is over: the first hot key then finds everything it needs made.
    QTimer::singleShot(0, controller.get(), &CaptureController::warmUp);
    return controller;
}
