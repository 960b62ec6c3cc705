// An in-place editor inside a plain widget standing in for the capture window, on a generated
// 2× screenshot of a screen away from the desktop's origin, with every outside service
// replaced by a recorder.
#pragma once

#include "annotation/EditorCanvasView.h"
#include "app/SettingKeys.h"
#include "app/UserDefaults.h"
#include "editor/inline/InlineCaptureEditorController.h"
#include "support/NoiseImage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPromise>
#include <QTest>

#include <memory>

namespace InlineFixture {

// What the editor asked of the world.
struct Calls {
    QList<QPair<QByteArray, QSize>> history;
    // The ids the recent captures gave, and those taken out again.
    QList<QUuid> historyIds;
    QList<QUuid> historyRemovals;
    QList<double> pinScales;
    QList<QPair<QImage, bool>> handOvers;
    // The pictures and marks kept in the editor window when the screen went away.
    QList<QPair<QImage, QList<Annotation>>> keptDrawings;
    QStringList toasts;
    QStringList alerts;
    QStringList savePaths;
    QStringList progress;
    int progressHidden = 0;
    int copies = 0;
    int sounds = 0;
    int privacyChecks = 0;
    int backdropOrderedOut = 0;
    int backdropRestored = 0;
    int closes = 0;
    QRectF hole;
    // What a save dialog shows while it is up: whether the editor had left the screen.
    bool editorHiddenDuringDialog = false;
};

// The answers the fakes give.
struct Answers {
    bool pinAccepted = true;
    bool copyAccepted = true;
    std::optional<QString> savePath;
    // A clipboard that answers only when the test says so; else it answers at once.
    QPromise<std::optional<ClipboardCopy>>* clipboard = nullptr;
};

inline void setSetting(const char* key, const QVariant& value) {
    UserDefaults::shared().setValue(QString::fromLatin1(key), value);
}

// The preferences every test starts from: Done copies, a save neither copies nor changes the
// format, the capture sound plays and a pin ends the editor.
inline void useTestSettings() {
    setSetting(SettingKeys::primarySaveAction.name, QStringLiteral("clipboard"));
    setSetting(SettingKeys::alsoCopyOnSave.name, false);
    setSetting(SettingKeys::playCaptureSound.name, true);
    setSetting(SettingKeys::pinClosesEditor.name, true);
    setSetting(SettingKeys::saveFormat.name, QStringLiteral("png"));
}

struct EditorFixture {
    // A 800 × 600 point screen at (1000, 200) captured at 1600 × 1200 pixels.
    static inline const QRectF screen{1000, 200, 800, 600};

    explicit EditorFixture(QRectF selection = QRectF(1150, 300, 300, 200),
                           EditorCanvasTool tool = EditorCanvasTool::rectangle)
        : image(noiseImage(1600, 1200, 7)) {
        host.setGeometry(0, 0, 800, 600);
        host.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&host);

        InlineEditorRequest request;
        request.host = &host;
        request.fullImage = image;
        request.screen = screen;
        request.selection = selection;
        request.initialTool = tool;
        request.backdrop.setSelection = [this](const QRectF& hole) { calls.hole = hole; };
        request.backdrop.orderOut = [this] { ++calls.backdropOrderedOut; };
        request.backdrop.restore = [this] { ++calls.backdropRestored; };
        request.onClose = [this] { ++calls.closes; };
        editor = openInlineCaptureEditor(std::move(request), services());
    }

    ~EditorFixture() { delete editor; }

    InlineEditorServices services() {
        InlineEditorServices s = InlineEditorServices::defaults();
        s.pinImage = [this](const QImage&, double scale) {
            calls.pinScales.append(scale);
            return answers.pinAccepted;
        };
        s.openInEditorWindow = [this](const QImage& image, bool translate) {
            calls.handOvers.append({image, translate});
        };
        s.keepDrawingsInEditorWindow = [this](const QImage& picture,
                                              const QList<Annotation>& marks) {
            calls.keptDrawings.append({picture, marks});
        };
        s.addToHistory = [this](const QByteArray& png, const QImage& image) {
            calls.history.append({png, image.size()});
            calls.historyIds.append(QUuid::createUuid());
            return calls.historyIds.constLast();
        };
        s.removeFromHistory = [this](const QUuid& id) { calls.historyRemovals.append(id); };
        s.startPrivacyCheck = [this](EditorCanvasView&, const std::optional<QRectF>&) {
            ++calls.privacyChecks;
        };
        s.playCaptureSound = [this] { ++calls.sounds; };
        s.askSavePath = [this](SaveFormat, const QString& proposed) {
            calls.savePaths.append(proposed);
            calls.editorHiddenDuringDialog = editor && !editor->editorWindow()->isVisible() &&
                                             !editor->toolbarWindow()->isVisible();
            return answers.savePath;
        };
        s.showSaveFailure = [this](const QString& reason) { calls.alerts.append(reason); };
        s.copyImage = [this](const QFuture<std::optional<QImage>>&, const QString&) {
            ++calls.copies;
            if (answers.clipboard)
                return answers.clipboard->future();
            return QtFuture::makeReadyFuture(answers.copyAccepted
                                                 ? std::optional(ClipboardCopy{"png bytes", {}})
                                                 : std::nullopt);
        };
        s.showToast = [this](const QString& message, const std::optional<QRectF>&) {
            calls.toasts.append(message);
        };
        s.showProgress = [this](const QString& message, const std::optional<QRectF>&) {
            calls.progress.append(message);
            return QUuid::createUuid();
        };
        s.hideProgress = [this](const QUuid&) { ++calls.progressHidden; };
        return s;
    }

    [[nodiscard]] EditorCanvasView& canvas() const { return *editor->canvas(); }

    // A real mouse event to the canvas at a point of the canvas widget.
    void mouse(QEvent::Type type, QPointF at) const {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, canvas().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &event);
    }

    // Press at `from`, move through each point, release at the last one (canvas points).
    void drag(QPointF from, const QList<QPointF>& through) const {
        mouse(QEvent::MouseButtonPress, from);
        for (const QPointF& point : through)
            mouse(QEvent::MouseMove, point);
        mouse(QEvent::MouseButtonRelease, through.isEmpty() ? from : through.constLast());
    }

    // The point of the canvas that lies at a global point now (the canvas moves with drags).
    [[nodiscard]] QPointF toCanvas(QPointF global) const {
        return global - screen.topLeft() - QPointF(editor->editorWindow()->pos());
    }

    // The same drag with every point global, each mapped when it is sent.
    void dragGlobal(QPointF from, const QList<QPointF>& through) const {
        mouse(QEvent::MouseButtonPress, toCanvas(from));
        for (const QPointF& point : through)
            mouse(QEvent::MouseMove, toCanvas(point));
        const QPointF last = through.isEmpty() ? from : through.constLast();
        mouse(QEvent::MouseButtonRelease, toCanvas(last));
    }

    // A rectangle drawn with the rectangle tool between two canvas points.
    void drawRectangle(QPointF from, QPointF to) const {
        canvas().setTool(EditorCanvasTool::rectangle);
        drag(from, {(from + to) / 2, to});
    }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(&canvas(), static_cast<Qt::Key>(qtKey), modifiers);
    }

    QWidget host;
    QImage image;
    Calls calls;
    Answers answers;
    QPointer<InlineCaptureEditorController> editor;
};

} // namespace InlineFixture
