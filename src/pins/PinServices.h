// What pin windows reach outside themselves. The defaults are the real store, preferences,
// dialogs and clipboard; the shell wires the editor window in, and tests put fakes in their
// place.
#pragma once

#include "app/SaveFormat.h"
#include "pins/PinClickTracker.h"
#include "pins/PinStoreError.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class AppSettings;
class PinLibraryStore;

struct PinServices {
    std::function<PinLibraryStore&()> store;
    std::function<AppSettings&()> settings;
    // Opens the image in the editor window as the pin being edited; when editing is done the
    // editor hands its result to PinWindowController::updateImage.
    std::function<void(const QUuid& pinId, const QImage& image)> openInEditor;
    std::function<void()> openLibrary;
    // The modal "Pin 操作失败" alert.
    std::function<void(const PinStoreError& error)> showErrorAlert;
    // The save dialog: the path the user chose, or none when cancelled.
    std::function<std::optional<QString>(SaveFormat format, const QString& proposedPath)>
        askSavePath;
    // The modal "保存失败" alert with its reason.
    std::function<void(const QString& reason)> showSaveFailure;
    std::function<bool(const QImage& image)> copyImage;
    std::function<void(const QString& message, const QRect& anchor)> showToast;
    std::function<void()> playSaveSound;
    PinClickTracker::Interval doubleClickInterval;

    [[nodiscard]] static PinServices defaults();
};
