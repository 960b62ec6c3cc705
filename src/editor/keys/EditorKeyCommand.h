// What a key press means inside an editor (the editor window and the in-place editor alike).
//
// The editor hot keys are tried in a fixed order; plain Escape and plain Return keep their
// meaning whatever the cancel and done actions are bound to, and Ctrl with + = - _ 0 zooms.
#pragma once

#include "app/HotKeyAction.h"
#include "app/HotKeyShortcut.h"

#include <Qt>

#include <functional>

class HotKeyStore;

enum class EditorKeyCommand {
    none,
    cancel,
    zoomIn,
    zoomOut,
    zoomToFit,
    done,
    save,
    copy,
    recognizeText,
    translate,
    redo,
    undo,
    pin,
};

using ShortcutLookup = std::function<HotKeyShortcut(HotKeyAction)>;

// Whether a key press is exactly the shortcut: the same key and the same Ctrl, Alt, Shift and
// Super; a disabled shortcut matches nothing.
[[nodiscard]] bool keyMatchesShortcut(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const HotKeyShortcut& shortcut);

[[nodiscard]] EditorKeyCommand editorKeyCommand(int qtKey, Qt::KeyboardModifiers modifiers,
                                                const ShortcutLookup& shortcutOf);
[[nodiscard]] EditorKeyCommand editorKeyCommand(int qtKey, Qt::KeyboardModifiers modifiers,
                                                const HotKeyStore& store);
