// The editor window's tests share this: every service of the window replaced by a recorder,
// a fresh settings file per test, and small helpers for marks and open windows.
#pragma once

#include "annotation/CanvasFixture.h"
#include "app/AppSettings.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/emoji/EmojiPickerController.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/window/EditorWindowController.h"

#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPromise>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace EditorWindowFixture {

// Every service of the editor window replaced by one that records what it was asked.
struct FakeServices {
    // Installs lambdas that capture this into the shared services, so the object has to stay at
    // its address and outlive every editor that may still call a service.
    FakeServices()
        : defaults(settingsPath())
        , settings(defaults) {
        EditorWindowServices& s = EditorWindowController::services();
        s.settings = [this]() -> AppSettings& { return settings; };
        s.copyImage = [this](QFuture<std::optional<QImage>> image, const QString& fileName) {
            if (!clipboardWorks)
                return QtFuture::makeReadyFuture(std::optional<ClipboardCopy>());
            // Made on a worker; what the clipboard would get once made.
            image.waitForFinished();
            // A cancelled future can finish with no result at all, and result() may not be called
            // then, so the count is tested before the value.
            if (image.resultCount() == 0 || !image.result())
                return QtFuture::makeReadyFuture(std::optional<ClipboardCopy>());
            copied.append(*image.result());
            // Image and name are appended together, so the same index in both lists belongs to one
            // copy; a refused or failed copy adds to neither.
            copiedNames.append(fileName);
            return QtFuture::makeReadyFuture(std::optional(ClipboardCopy{"png", {}}));
        };
        s.pinImage = [this](const QImage& image) {
            // The request is recorded before the answer is given, so a refused pin still shows up
            // in pinned.
            pinned.append(image);
            return pinAccepted;
        };
        s.replacePinImage = [this](const QUuid& id, const QImage& image) {
            replaced.append({id, image});
            return replaceProblem;
        };
        s.startPrivacyReview = [this](EditorCanvasView&, const std::optional<QRectF>&) {
            ++privacyStarts;
        };
        s.startOCR = [this](EditorWindowController&, bool translate) {
            ocrStarts.append(translate);
        };
        s.cancelOCR = [this](EditorWindowController&) { ++ocrCancels; };
        // Answers before returning, unlike a real dialog that waits for the user. With savePath
        // left empty the callback still runs and gets no path.
        s.askSavePath = [this](QWidget* parent, SaveFormat, const QString& proposed,
                               std::function<void(std::optional<QString>)> chosen) {
            dialogParents.append(parent);
            proposedPaths.append(proposed);
            chosen(savePath);
        };
        s.showAlert = [this](QWidget*, const QString& message, const QString& details) {
            // Message and details become one string, so a test compares a whole alert at once, as
            // "message|details".
            alerts.append(message + u'|' + details);
        };
        s.showToast = [this](const QString& message, const std::optional<QRectF>&) {
            toasts.append(message);
        };
        s.showProgress = [this](const QString& message, const std::optional<QRectF>&) {
            progressShown.append(message);
            // Each call gets a new id, but hideProgress only counts its calls and does not check
            // which id comes back.
            return QUuid::createUuid();
        };
        s.hideProgress = [this](const QUuid&) { ++progressHidden; };
        s.playSound = [this] { ++sounds; };
    }

    // Writes to the store that settings was built on, not to the shared user defaults.
    void set(const char* key, const QVariant& value) {
        defaults.setValue(QString::fromLatin1(key), value);
    }

    // Has to stay declared before settings: members are initialised in declaration order and
    // settings is constructed from this one.
    UserDefaults defaults;
    AppSettings settings;
    bool clipboardWorks = true;
    bool pinAccepted = true;
    std::optional<QString> replaceProblem;
    std::optional<QString> savePath;
    QList<QImage> copied;
    QStringList copiedNames;
    QList<QImage> pinned;
    QList<std::pair<QUuid, QImage>> replaced;
    QList<bool> ocrStarts;
    QList<QWidget*> dialogParents;
    QStringList proposedPaths;
    QStringList alerts;
    QStringList toasts;
    QStringList progressShown;
    int progressHidden = 0;
    int ocrCancels = 0;
    int privacyStarts = 0;
    int sounds = 0;
};

// Objects given to deleteLater() normally go when control returns to an event loop. This delivers
// those deletions at once, for all receivers, without running a loop.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only looks the pointer up in the list and does not dereference it here, so it can be asked about
// an editor that has already closed.
inline bool isOpen(EditorWindowController* editor) {
    return EditorWindowController::openEditors().contains(editor);
}

// Only hands the mark back; addMark is what puts one into the document.
inline Annotation rectangleMark(EditorWindowController& editor) {
    return editor.canvas().makeAnnotation(Annotation::Kind::rectangle, {20, 20}, {120, 90});
}

// Adds a mark as one undoable step. The snapshot has to be taken before setAnnotations, because
// pushUndo is given the state to go back to; taken afterwards, it would already contain the mark.
inline void addMark(EditorWindowController& editor, const Annotation& mark) {
    EditorDocument& document = editor.document();
    const auto before = document.makeSnapshot();
    QList<Annotation> marks = document.annotations();
    marks.append(mark);
    document.setAnnotations(marks);
    document.pushUndo(before);
}

} // namespace EditorWindowFixture

namespace EditorWindowFixture {

// Each test starts with fresh fakes...
[[nodiscard]] inline std::unique_ptr<FakeServices> freshServices() {
    // The file goes first, since the constructor of FakeServices opens its defaults on this same
    // path and could otherwise pick up values from the previous test.
    QFile::remove(settingsPath());
    return std::make_unique<FakeServices>();
}

// ...and ends with every window closed and gone.
inline void closeEveryEditor() {
    for (EditorWindowController* editor : EditorWindowController::openEditors())
        editor->close();
    // Closed editors may still be waiting for a deferred delete, so the queue is emptied before
    // the list is checked. A failing QVERIFY marks the test as failed but returns only from this
    // helper.
    flushDeletes();
    QVERIFY(EditorWindowController::openEditors().isEmpty());
}

} // namespace EditorWindowFixture
