/*
 * Fills in the function hooks through which the editor window reaches the pins and the privacy
 * review, and the hook by which a pin opens its image in an editor.
 */
#include "shell/EditorServices.h"

#include "editor/window/EditorWindowController.h"
#include "ocr/editor/EditorTextRecognition.h"
#include "pins/PinWindowController.h"
#include "privacy/PrivacyReviewController.h"

void installEditorServices() {
    EditorWindowServices& editor = EditorWindowController::services();
    // A returned value is the failure, so the hook answers true only when the result is empty.
    editor.pinImage = [](const QImage& image) {
        // The pin side shows its own alert when the library refuses the image.
        return !PinWindowController::pinImage(image, 1.0).has_value();
    };
    editor.replacePinImage = [](const QUuid& pinId, const QImage& image) -> std::optional<QString> {
        if (const PinFailure failure = PinWindowController::updateImage(pinId, image))
            return failure->localizedDescription();
        return std::nullopt;
    };
    editor.startPrivacyReview = [](EditorCanvasView& canvas, const std::optional<QRectF>& anchor) {
        PrivacyReviewController::start(canvas, anchor);
    };
    EditorTextRecognition::install();
    PinWindowController::services().openInEditor = [](const QUuid& pinId, const QImage& image) {
        EditorWindowController* editor = EditorWindowController::show(image, pinId, false, false);
        // When the id has no open pin, the stacking is skipped and the editor stays as it was
        // shown.
        if (PinWindowController* pin = PinWindowController::openControllers().value(pinId)) {
            pin->stayUnder(*editor);
            editor->window()->raise();
        }
    };
}
