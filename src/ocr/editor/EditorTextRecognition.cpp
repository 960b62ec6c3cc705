/*
 * Runs recognition for an editor window and shows what it found in the sidebar and on the canvas.
 * A run takes the displayed image, reuses the kept result if the image is the same, and otherwise
 * waits for a future whose answer must carry the current generation. A usable result is kept and
 * shown through a fresh model and view, replacing the old pair. The model reports back through
 * callbacks, which draw or remove overlays, close the sidebar or show a message. The editor holds
 * the IDs of the overlays, so they can outlive the model.
 */
#include "ocr/editor/EditorTextRecognition.h"

#include "annotation/EditorCanvasView.h"
#include "annotation/EditorDocument.h"
#include "editor/window/EditorWindowController.h"
#include "ocr/OCRError.h"
#include "ocr/OCRService.h"
#include "ocr/RecognitionWatch.h"
#include "ocr/TextReflow.h"
#include "ocr/result/UnsureMarks.h"
#include "ocr/sidebar/OCRSidebarView.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>

namespace {

// Starts with the default services on first use. Each recognition copies them when it is made, so
// a later install() reaches only editors that have none yet.
EditorTextRecognition::Services& installed() {
    static EditorTextRecognition::Services services = EditorTextRecognition::defaultServices();
    return services;
}

} // namespace

EditorTextRecognition::Services EditorTextRecognition::defaultServices() {
    return {OCRService::recognizeText, OCRSidebarModel::defaultServices};
}

void EditorTextRecognition::install(Services services) {
    installed() = std::move(services);
    EditorWindowServices& editor = EditorWindowController::services();
    editor.startOCR = [](EditorWindowController& window, bool translate) {
        EditorTextRecognition& recognition = of(window);
        if (translate)
            recognition.startTranslate();
        else
            recognition.runOCR(false);
    };
    editor.cancelOCR = [](EditorWindowController& window) { of(window).cancelOCR(); };
}

// The constructor makes the new object a child of the editor, which is how the next call finds it
// and why it needs no delete here.
EditorTextRecognition& EditorTextRecognition::of(EditorWindowController& editor) {
    if (auto* existing =
            editor.findChild<EditorTextRecognition*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new EditorTextRecognition(editor, installed());
}

EditorTextRecognition::EditorTextRecognition(EditorWindowController& editor, Services services)
    : QObject(&editor)
    , editor_(editor)
    , services_(std::move(services)) {
    // A crop, a turn, an undo or a redo makes a new display image: the kept result no longer
    // matches it.
    connect(&editor, &EditorWindowController::displayImageChanged, this,
            [this] { cache_.reset(); });
    // The editor hides the column itself on a turn or a crop.
    if (QWidget* container = editor.sidebarContainer())
        container->installEventFilter(this);
}

// HideToParent comes when the container itself is hidden, not when its whole window is.
// hideSidebar() has already dropped the model by the time it hides the column, so this does not
// repeat its work.
bool EditorTextRecognition::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_.sidebarContainer() && event->type() == QEvent::HideToParent && model_)
        dropSidebar();
    return QObject::eventFilter(watched, event);
}

void EditorTextRecognition::toast(const QString& message) const {
    EditorWindowController::services().showToast(message, editor_.anchorFrame());
}

void EditorTextRecognition::runOCR(bool translate) {
    const QImage image = editor_.document().displayImage();
    cancelOCR();
    removeTranslationOverlays();
    if (model_)
        model_->stopTranslation();
    // cacheKey() changes when the image's contents do, so equal keys mean the same pixels. The
    // result is copied because showSidebar() takes references and a changed display image resets
    // `cache_`.
    if (cache_ && cache_->imageKey == image.cacheKey()) {
        const OCRResult kept = cache_->result;
        showSidebar(kept.text, kept.lines, image, translate);
        return;
    }
    const EditorWindowServices& services = EditorWindowController::services();
    const QUuid progress = services.showProgress(translate ? tr("识别并翻译中…") : tr("识别中…"),
                                                 editor_.anchorFrame());
    // The number ties both callbacks to this run. `running_` has to be filled before they are
    // attached, as finishRecognition() drops an answer that finds no matching run.
    const quint64 generation = ++generation_;
    QFuture<OCRResult> future = services_.recognize(image);
    running_ = Running{generation, future, progress};
    whenRecognized(
        future, this,
        [this, generation, image, translate](const OCRResult& result) {
            finishRecognition(generation, image, translate, result, {});
        },
        [this, generation, image, translate](const QString& message) {
            finishRecognition(generation, image, translate, std::nullopt, message);
        });
}

void EditorTextRecognition::finishRecognition(quint64 generation, const QImage& image,
                                              bool translate,
                                              const std::optional<OCRResult>& result,
                                              const QString& failure) {
    // A cancelled or replaced recognition touches nothing.
    if (!running_ || running_->generation != generation)
        return;
    // The progress message goes and the run ends before the outcome is looked at, so failure,
    // empty text and success all leave the editor ready for another run.
    EditorWindowController::services().hideProgress(running_->progress);
    running_.reset();
    if (!result) {
        EditorWindowController::services().showAlert(editor_.window(), tr("识别失败"), failure);
        return;
    }
    if (result->text.trimmed().isEmpty()) {
        toast(tr("未识别到文字"));
        return;
    }
    // Reached only with text that is not blank; a failed or empty reading is not kept and the next
    // run recognises again.
    cache_ = Kept{image.cacheKey(), *result};
    showSidebar(result->text, result->lines, image, translate);
}

void EditorTextRecognition::cancelOCR() {
    if (!running_)
        return;
    // Cancelling a future does not guarantee that its work stops at once. With `running_` empty, a
    // late answer is ignored.
    running_->future.cancel();
    EditorWindowController::services().hideProgress(running_->progress);
    running_.reset();
}

void EditorTextRecognition::showSidebar(const QString& text, const QList<OCRLine>& lines,
                                        const QImage& image, bool translate) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        toast(tr("未识别到文字"));
        return;
    }
    QList<OCRLine> kept;
    // Only these lines reach the model for translation, while its text still holds everything that
    // was read.
    for (const OCRLine& line : lines) {
        if (isTranslatableLine(line))
            kept.append(line);
    }
    removeTranslationOverlays();
    dropSidebar();
    model_ =
        std::make_unique<OCRSidebarModel>(trimmed, kept, image, QPointF(0, 0), services_.sidebar());
    // Found in the text as recognised, with every line: the sidebar's text is trimmed and its
    // lines are those worth translating.
    const qsizetype trimmedAway = text.indexOf(trimmed);
    QList<TextSpan> unsure;
    // With two leading blanks trimmed away, a stretch starting at 5 moves to 3.
    for (const TextSpan& stretch : unsureStretches(text, lines))
        unsure.append({stretch.start - trimmedAway, stretch.length});
    model_->setUnsureWords(unsure);
    // The callbacks hold a guarded pointer, so one that fires after this object is gone does
    // nothing.
    QPointer<EditorTextRecognition> self(this);
    model_->onApplyTranslation = [self](const QList<OCRTranslatedLine>& translated) {
        if (self)
            self->applyTranslationOverlays(translated);
    };
    model_->onClearTranslation = [self] {
        if (self)
            self->removeTranslationOverlays();
    };
    // Closing destroys the model that is making this call, so it waits for the event loop. The
    // overlays stay on the canvas.
    model_->onClose = [self] {
        if (self)
            QTimer::singleShot(0, self, [self] { self->hideSidebar(false); });
    };
    model_->onToast = [self](const QString& message) {
        if (self)
            self->toast(message);
    };

    QWidget* container = editor_.sidebarContainer();
    // Must be read before showSidebar() changes it; the zoom is refitted only when the column
    // newly takes up space.
    const bool wasHidden = !editor_.isSidebarShown();
    view_ = new OCRSidebarView(*model_, container);
    if (container && container->layout())
        container->layout()->addWidget(view_);
    editor_.showSidebar();
    // Applies the new layout now, so that zoomToFit() measures the canvas at its final size.
    if (QWidget* window = editor_.window(); window && window->layout())
        window->layout()->activate();
    if (wasHidden)
        editor_.canvas().zoomToFit();

    if (!translate)
        return;
    if (kept.isEmpty()) {
        toast(tr("没有可翻译的文字"));
        return;
    }
    // After the sidebar has been laid out and shown.
    QTimer::singleShot(0, this, [self] {
        // The sidebar may have been closed before this runs, hence the second look at the model.
        if (self && self->model_)
            self->model_->translate();
    });
}

// The model is dropped before the column is hidden, and the layout is settled before the canvas is
// fitted to the room it has regained.
void EditorTextRecognition::hideSidebar(bool removeOverlays) {
    if (model_)
        model_->stopTranslation();
    if (removeOverlays)
        removeTranslationOverlays();
    dropSidebar();
    editor_.hideSidebar(false);
    if (QWidget* window = editor_.window(); window && window->layout())
        window->layout()->activate();
    editor_.canvas().zoomToFit();
}

// Acts as a switch once there are lines: a shown translation is cleared, otherwise one is started.
// Without a model or lines it goes through a full run that translates at its end.
void EditorTextRecognition::startTranslate() {
    if (!model_ || model_->lines().isEmpty()) {
        runOCR(true);
        return;
    }
    if (model_->isShowingTranslation())
        model_->clearTranslation();
    else
        model_->translate();
    editor_.canvas().setFocus();
}

// Works with no sidebar too. Overlay callbacks are detached so that the outgoing model cannot
// change the canvas, and marks already drawn stay. The view is deleted later because the call may
// come from one of its own events.
void EditorTextRecognition::dropSidebar() {
    if (model_) {
        model_->stopTranslation();
        model_->onApplyTranslation = nullptr;
        model_->onClearTranslation = nullptr;
    }
    if (view_) {
        view_->hide();
        view_->deleteLater();
    }
    view_ = nullptr;
    // The view goes later than the model it shows: it holds the model only weakly.
    model_.reset();
}

// The old marks go first, since the editor keeps one list of IDs and storing the new ones would
// lose track of them.
void EditorTextRecognition::applyTranslationOverlays(const QList<OCRTranslatedLine>& lines) {
    removeTranslationOverlays();
    editor_.setTranslationOverlayIDs(editor_.canvas().addTranslationOverlays(lines));
}

void EditorTextRecognition::removeTranslationOverlays() {
    const QList<QUuid> ids = editor_.translationOverlayIDs();
    if (ids.isEmpty())
        return;
    // The list is emptied before the marks are removed, so a call arriving during the removal
    // finds nothing left to do.
    editor_.setTranslationOverlayIDs({});
    editor_.canvas().removeAnnotations(ids);
}
