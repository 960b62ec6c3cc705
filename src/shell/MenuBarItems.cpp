/*
 * Works out what the tray menu shows from stored or running state: a key sequence, a recording
 * item's title and enabled flag, the delay to check, a capture's title. Each function depends on
 * its arguments and keeps nothing between calls, so the caller has to ask again after a change.
 * Both delay rules end in the same test against the offered list.
 */
#include "shell/MenuBarItems.h"

#include "platform/CarbonKeys.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MenuBarController)
};

// Passes a listed delay through and turns others into none: 5 stays 5, 7 leaves the whole list
// unchecked.
std::optional<int> offered(int seconds) {
    if (std::find(menuDelayOptions.begin(), menuDelayOptions.end(), seconds) ==
        menuDelayOptions.end())
        return std::nullopt;
    return seconds;
}

} // namespace

QKeySequence menuKeySequence(const HotKeyShortcut& shortcut) {
    if (shortcut.isDisabled())
        return {};
    // A key code without a table entry gives an empty sequence, not one made of modifiers alone.
    const auto key = carbonKey(shortcut.keyCode);
    if (!key)
        return {};
    return QKeySequence(QKeyCombination(qtModifiers(shortcut.modifiers), key->qtKey));
}

RecordingItemState recordingItemState(RecordingEntries::Kind item,
                                      std::optional<RecordingEntries::Kind> running) {
    using Kind = RecordingEntries::Kind;
    // False when idle, since an empty optional equals no kind; the items are then enabled through
    // !running. While region runs, fullScreen keeps its start title but is disabled.
    const bool own = running == item;
    switch (item) {
    case Kind::fullScreen:
        return {own ? Texts::tr("停止录屏") : Texts::tr("开始录屏（全屏）"), !running || own};
    case Kind::region:
        return {own ? Texts::tr("停止录屏") : Texts::tr("开始录屏（区域）"), !running || own};
    case Kind::audio:
        return {own ? Texts::tr("停止录音") : Texts::tr("开始录音"), !running || own};
    }
    return {};
}

std::optional<int> checkedCaptureDelay(std::optional<int> stored) {
    return offered(stored.value_or(3));
}

std::optional<int> checkedRecordingDelay(std::optional<int> stored) {
    const int seconds = stored.value_or(0);
    // Stored 0 or -2 checks 3, while 7 checks nothing. The capture rule has no such floor: a
    // stored 0 checks nothing there.
    return offered(seconds < 1 ? 3 : seconds);
}

QString recentCaptureTitle(const QDateTime& createdAt, QSizeF pixelSize) {
    // Whole pixels, as the history records them; a fraction would only come from a hand-edited
    // manifest and is cut off.
    return QStringLiteral("%1  %2×%3")
        .arg(createdAt.toLocalTime().toString(QStringLiteral("HH:mm:ss")))
        .arg(qint64(pixelSize.width()))
        .arg(qint64(pixelSize.height()));
}
