// What an editing session reaches outside its editor: each editor fills this from its own
// services, so that tests of either editor replace the same things.
#pragma once

#include "app/SaveFormat.h"
#include "output/ImagePasteboard.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class AppSettings;
class EditorCanvasView;
class HotKeyStore;

struct EditingSessionServices {
    AppSettings* settings = nullptr;
    HotKeyStore* hotKeys = nullptr;
    // Takes the clipboard at once for the image a worker is making, with its temporary copy
    // named fileName, encoding off the interface thread; the future gives the PNG bytes the
    // clipboard took with the copy's path, or none (also when the image could not be made).
    std::function<QFuture<std::optional<ClipboardCopy>>(QFuture<std::optional<QImage>> image,
                                                        const QString& fileName)>
        copyImage;
    // Adds the image to the pin library and opens its pin; false when it was refused.
    std::function<bool(const QImage& image)> pinImage;
    // A copied or saved image for the recent captures, giving its id there (null when it was
    // refused); unset where there are none.
    std::function<QUuid(const QByteArray& png, const QImage& image)> addToHistory;
    // Takes a capture out of the recent captures again.
    std::function<void(const QUuid& id)> removeFromHistory;
    std::function<void(EditorCanvasView& canvas, const std::optional<QRectF>& anchor)>
        startPrivacyCheck;
    // The save dialog; calls `chosen` with the path, or with none when cancelled.
    std::function<void(SaveFormat format, const QString& proposedPath,
                       std::function<void(std::optional<QString>)> chosen)>
        askSavePath;
    // The alert of a failed save, with the reason.
    std::function<void(const QString& reason)> showSaveFailure;
    // The alert of a copy that was to end the editor and failed; unset keeps it quiet.
    std::function<void(const QString& reason)> showCopyFailure;
    std::function<void(const QString& message, const std::optional<QRectF>& anchor)> showToast;
    std::function<QUuid(const QString& message, const std::optional<QRectF>& anchor)> showProgress;
    std::function<void(const QUuid& token)> hideProgress;
    std::function<void()> playSound;
    std::function<QDateTime()> now;
};
