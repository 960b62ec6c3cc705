// Everything the tray menu reaches besides the capture controller. The shell wires the real
// objects (menuBarSystemServices); tests put fakes in their place.
#pragma once

#include "app/RecordingEntries.h"
#include "app/SettingsEntries.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class CaptureHistoryStore;
class HotKeyStore;
class NotificationCenter;
class UserDefaults;

struct MenuBarServices {
    HotKeyStore& hotKeys;
    UserDefaults& defaults;
    NotificationCenter& notifications;
    std::function<CaptureHistoryStore&()> history;
    std::function<RecordingEntries&()> recording;
    std::function<SettingsEntries&()> settings;
    // The editor window, with no pin and no text recognition.
    std::function<void(const QImage& image)> openInEditor;
    // Opens the clipboard's image in the editor window; nothing when it holds none.
    std::function<void()> openClipboardImage;
    std::function<void()> openPinLibrary;
    // Stores the image as a pin, opens it and prunes the library; shows its own failures.
    std::function<void(const QImage& image)> pinImage;
    // False when the clipboard did not take the image.
    std::function<bool(const QImage& image)> copyImage;
    // A HUD message centred on the anchor, or on the main screen without one.
    std::function<void(const QString& message, const std::optional<QRectF>& anchor)> showToast;
    // The open dialog for an image file; none when cancelled.
    std::function<std::optional<QString>()> chooseImageFile;
    // The alert for an image file that cannot be opened, with the reason.
    std::function<void(const QString& reason)> showOpenFailure;
    std::function<void()> quit;
};
