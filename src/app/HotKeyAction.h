// Everything a user can bind to a key combination, grouped into sections.
//
// The editor section forms the editor scope: those keys act only inside our own editors and
// are never grabbed globally. The other sections form the global scope.
#pragma once

#include "app/HotKeyShortcut.h"
#include "app/StoredEnum.h"

#include <QList>
#include <QString>

enum class HotKeyAction {
    areaCapture,
    windowCapture,
    fullScreenCapture,
    delayedWindowCapture,
    delayedFullScreenCapture,
    screenRecording,
    regionRecording,
    audioRecording,
    editorSave,
    editorCopy,
    editorOCR,
    editorTranslate,
    editorUndo,
    editorRedo,
    editorPin,
    editorDone,
    editorCancel,
    openSettings,
    clipboardCapture,
};
template <> struct StoredEnumTable<HotKeyAction> {
    static constexpr std::array entries{
        std::pair{HotKeyAction::areaCapture, "areaCapture"},
        std::pair{HotKeyAction::windowCapture, "windowCapture"},
        std::pair{HotKeyAction::fullScreenCapture, "fullScreenCapture"},
        std::pair{HotKeyAction::delayedWindowCapture, "delayedWindowCapture"},
        std::pair{HotKeyAction::delayedFullScreenCapture, "delayedFullScreenCapture"},
        std::pair{HotKeyAction::screenRecording, "screenRecording"},
        std::pair{HotKeyAction::regionRecording, "regionRecording"},
        std::pair{HotKeyAction::audioRecording, "audioRecording"},
        std::pair{HotKeyAction::editorSave, "editorSave"},
        std::pair{HotKeyAction::editorCopy, "editorCopy"},
        std::pair{HotKeyAction::editorOCR, "editorOCR"},
        std::pair{HotKeyAction::editorTranslate, "editorTranslate"},
        std::pair{HotKeyAction::editorUndo, "editorUndo"},
        std::pair{HotKeyAction::editorRedo, "editorRedo"},
        std::pair{HotKeyAction::editorPin, "editorPin"},
        std::pair{HotKeyAction::editorDone, "editorDone"},
        std::pair{HotKeyAction::editorCancel, "editorCancel"},
        std::pair{HotKeyAction::openSettings, "openSettings"},
        std::pair{HotKeyAction::clipboardCapture, "clipboardCapture"},
    };
};

enum class HotKeySection { screenshot, recording, editor, general };
template <> struct StoredEnumTable<HotKeySection> {
    static constexpr std::array entries{
        std::pair{HotKeySection::screenshot, "screenshot"},
        std::pair{HotKeySection::recording, "recording"},
        std::pair{HotKeySection::editor, "editor"},
        std::pair{HotKeySection::general, "general"},
    };
};

[[nodiscard]] QString title(HotKeyAction action);
[[nodiscard]] HotKeySection section(HotKeyAction action);
[[nodiscard]] HotKeyShortcut defaultShortcut(HotKeyAction action);
// The section's actions in declaration order.
[[nodiscard]] QList<HotKeyAction> actions(HotKeySection section);
// Whether the keys of the two actions can clash: both in the editor, or both global.
[[nodiscard]] bool sameScope(HotKeyAction first, HotKeyAction second);
[[nodiscard]] bool isGlobal(HotKeyAction action);
// Whether the action may hold the shortcut: a global action only one usable system-wide.
[[nodiscard]] bool accepts(HotKeyAction action, const HotKeyShortcut& shortcut);
