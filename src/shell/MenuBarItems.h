// The rules the tray menu's changing parts follow: shortcut texts, the recording items per
// recording state, the delay check marks and the titles of recent captures.
#pragma once

#include "app/HotKeyShortcut.h"
#include "app/RecordingEntries.h"

#include <QDateTime>
#include <QKeySequence>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// The delays both delay lists offer, in seconds.
inline constexpr std::array<int, 3> menuDelayOptions{3, 5, 10};

// The key sequence a menu item shows for a stored shortcut; empty for a disabled one or a key
// the keyboard table does not know.
[[nodiscard]] QKeySequence menuKeySequence(const HotKeyShortcut& shortcut);

struct RecordingItemState {
    QString title;
    bool enabled = true;
};

// A recording item of the given kind while the running recording (none when idle) is running:
// the running kind's own item turns into its stop item and alone stays enabled.
[[nodiscard]] RecordingItemState recordingItemState(RecordingEntries::Kind item,
                                                    std::optional<RecordingEntries::Kind> running);

// The capture delay that carries the check mark for the stored value (none stored: 3);
// none when the value is not one the list offers.
[[nodiscard]] std::optional<int> checkedCaptureDelay(std::optional<int> stored);
// The same for recording delays, where a stored value below 1 means the 3-second default.
[[nodiscard]] std::optional<int> checkedRecordingDelay(std::optional<int> stored);

// "14:03:27  1280×720": the local creation time and the pixel size.
[[nodiscard]] QString recentCaptureTitle(const QDateTime& createdAt, QSizeF pixelSize);
