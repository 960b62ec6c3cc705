// What the in-place editor needs from outside itself, and what a capture gives it to start.
// The capture controller sits above the editor, as do the pins and the capture history: each
// reaches the editor as a function here. The ones the editor can do alone (the hand-over to
// the editor window, the privacy check the editor window is given, the save dialog, the alert,
// the clipboard, the HUD) have working defaults; tests replace them.
#pragma once

#include "annotation/Annotation.h"
#include "annotation/EditorCanvasTool.h"
#include "app/SaveFormat.h"
#include "output/ImagePasteboard.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class EditorCanvasView;
class HotKeyStore;

struct InlineEditorServices {
    // Stores the image in the pin library and opens its pin; false when the library refused it
    // (the pins have already told the user why). `scale` is the image's pixels per point.
    std::function<bool(const QImage& image, double scale)> pinImage;
    // Opens the image in the editor window with text recognition started, and translation when
    // asked.
    std::function<void(const QImage& image, bool translate)> openInEditorWindow;
    // Opens the picture in the editor window with the marks on it, still editable.
    std::function<void(const QImage& picture, const QList<Annotation>& marks)>
        keepDrawingsInEditorWindow;
    // Adds a copied or saved capture to the recent captures, giving its id there (null when it
    // was refused), and takes one out again.
    std::function<QUuid(const QByteArray& png, const QImage& image)> addToHistory;
    std::function<void(const QUuid& id)> removeFromHistory;
    // Scans the canvas's image for personal data and offers the findings as mosaics on it;
    // `anchor` (global points) places its messages.
    std::function<void(EditorCanvasView& canvas, const std::optional<QRectF>& anchor)>
        startPrivacyCheck;
    // The short sound that confirms a copy or a save (asked only when the user wants it).
    std::function<void()> playCaptureSound;

    // The save dialog: the path the user chose, or none when cancelled.
    std::function<std::optional<QString>(SaveFormat format, const QString& proposedPath)>
        askSavePath;
    // The modal "保存失败" alert with the reason.
    std::function<void(const QString& reason)> showSaveFailure;
    // Takes the clipboard at once for the image a worker is making (with a temporary file of
    // that name), encoding off the interface thread; the future gives the PNG bytes it put
    // there with the copy's path, or none when the clipboard did not take it or the image could not
    // be made.
    std::function<QFuture<std::optional<ClipboardCopy>>(QFuture<std::optional<QImage>> image,
                                                        const QString& fileName)>
        copyImage;
    // A HUD message centred on the anchor (global points).
    std::function<void(const QString& message, const std::optional<QRectF>& anchor)> showToast;
    // The message that stays while a copy or a save is still being made, until hidden.
    std::function<QUuid(const QString& message, const std::optional<QRectF>& anchor)> showProgress;
    std::function<void(const QUuid& token)> hideProgress;
    std::function<QDateTime()> now;

    AppSettings* settings = nullptr;
    HotKeyStore* hotKeys = nullptr;

    // The real editor window, dialog, alert, clipboard, files, HUD and shared settings; the pin,
    // the history and the sound log that nobody provides them until the caller sets them.
    [[nodiscard]] static InlineEditorServices defaults();
};

// The capture's selection overlay behind the editor, reached through the capture controller.
struct InlineEditorBackdrop {
    // The undimmed hole follows the selection (the host's own points).
    std::function<void(const QRectF& selectionInHost)> setSelection;
    // Around the save dialog: off the screen, then back with the keyboard.
    std::function<void()> orderOut;
    std::function<void()> restore;
};

// One capture to edit in place.
struct InlineEditorRequest {
    // The capture's full-screen window; the editor's canvas, handles, toolbar and options panel
    // become its children. It covers exactly `screen`.
    QPointer<QWidget> host;
    // The screenshot of the whole screen at its full resolution.
    QImage fullImage;
    // The screen's frame and the selection on it, in global points.
    QRectF screen;
    QRectF selection;
    EditorCanvasTool initialTool = EditorCanvasTool::rectangle;
    InlineEditorBackdrop backdrop;
    // Run once when the editor closes, whatever closed it; the capture dismisses its overlay
    // there.
    std::function<void()> onClose;
};
