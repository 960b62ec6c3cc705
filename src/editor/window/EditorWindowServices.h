// What the editor window reaches outside itself. The defaults are the real clipboard, dialogs,
// HUD and sound; the subsystems above the editor (pins, privacy, text recognition) are wired in
// by the shell at start, and tests put fakes in every place.
#pragma once

#include "app/SaveFormat.h"
#include "output/ImagePasteboard.h"

#include <QFuture>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class AppSettings;
class EditorCanvasView;
class EditorWindowController;
class QWidget;

struct EditorWindowServices {
    std::function<AppSettings&()> settings;
    // Takes the clipboard at once for the image a worker is making, with its temporary copy
    // named fileName, encoding off the main thread; the future gives the PNG bytes the clipboard
    // took with the copy's path, or none (also when the image could not be made).
    std::function<QFuture<std::optional<ClipboardCopy>>(QFuture<std::optional<QImage>> image,
                                                        const QString& fileName)>
        copyImage;
    // Adds the image to the pin library and opens its pin; false when the library refused it
    // (the pin side has told the user why).
    std::function<bool(const QImage& image)> pinImage;
    // Replaces the image of the pin being edited; the reason in the user's words when that
    // failed.
    std::function<std::optional<QString>(const QUuid& pinId, const QImage& image)> replacePinImage;
    // Scans the canvas's image and offers what it finds to be covered; anchor is the editor's
    // frame.
    std::function<void(EditorCanvasView& canvas, const std::optional<QRectF>& anchor)>
        startPrivacyReview;
    // Text recognition of the editor's image; translate asks for the translation too.
    std::function<void(EditorWindowController& editor, bool translate)> startOCR;
    // Stops a recognition of this editor that is still running and removes its progress
    // message.
    std::function<void(EditorWindowController& editor)> cancelOCR;
    // The save dialog over `parent`, modal to that window only; calls `chosen` with the path,
    // or with none when the user cancelled.
    std::function<void(QWidget* parent, SaveFormat format, const QString& proposedPath,
                       std::function<void(std::optional<QString>)> chosen)>
        askSavePath;
    // A warning with one "好" button, modal to `parent`.
    std::function<void(QWidget* parent, const QString& message, const QString& details)> showAlert;
    std::function<void(const QString& message, const std::optional<QRectF>& anchor)> showToast;
    std::function<QUuid(const QString& message, const std::optional<QRectF>& anchor)> showProgress;
    std::function<void(const QUuid& token)> hideProgress;
    std::function<void()> playSound;

    // Everything real except pins, privacy and recognition, which only log until the shell
    // wires them.
    [[nodiscard]] static EditorWindowServices defaults();
};
