/*
 * Turns a key and its modifiers into one editor command by trying cancel, zoom, done and then a
 * table of the other actions. The first match wins, so an action bound to a key claimed by an
 * earlier step is not reached. Bindings come through a lookup function, which the second overload
 * wraps around a HotKeyStore, so both share one order.
 */
#include "editor/keys/EditorKeyCommand.h"

#include "app/HotKeyStore.h"
#include "platform/CarbonKeys.h"

#include <array>
#include <utility>

namespace {

// Qt's keypad flag is left out, so Enter on the numeric keypad still counts as plain.
constexpr Qt::KeyboardModifiers shortcutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isPlain(Qt::KeyboardModifiers modifiers) {
    return (modifiers & shortcutModifiers) == Qt::NoModifier;
}

// Ctrl with the zoom characters; other modifiers may be held too (Shift gives + and _).
EditorKeyCommand zoomCommand(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        return EditorKeyCommand::none;
    }
    switch (qtKey) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return EditorKeyCommand::zoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return EditorKeyCommand::zoomOut;
    case Qt::Key_0:
        return EditorKeyCommand::zoomToFit;
    default:
        return EditorKeyCommand::none;
    }
}

} // namespace

bool keyMatchesShortcut(int qtKey, Qt::KeyboardModifiers modifiers,
                        const HotKeyShortcut& shortcut) {
    if (shortcut.isDisabled()) {
        return false;
    }
    // A key without a Carbon code gives an empty result and matches nothing.
    const auto keyCode = keyCodeForQtKey(qtKey);
    constexpr quint32 fourMasks =
        Carbon::commandMask | Carbon::shiftMask | Carbon::optionMask | Carbon::controlMask;
    // Both sides are cut to the four masks before they are compared for equality: an extra Shift
    // prevents a match, while other bits stored in the shortcut do not.
    return keyCode && *keyCode == shortcut.keyCode &&
           (carbonModifiers(modifiers) & fourMasks) == (shortcut.modifiers & fourMasks);
}

EditorKeyCommand editorKeyCommand(int qtKey, Qt::KeyboardModifiers modifiers,
                                  const ShortcutLookup& shortcutOf) {
    const auto matches = [&](HotKeyAction action) {
        return keyMatchesShortcut(qtKey, modifiers, shortcutOf(action));
    };
    if (matches(HotKeyAction::editorCancel) || (qtKey == Qt::Key_Escape && isPlain(modifiers))) {
        return EditorKeyCommand::cancel;
    }
    // Tested before the configurable actions below, so a save action bound to Ctrl+0 would still
    // zoom to fit.
    if (const auto zoom = zoomCommand(qtKey, modifiers); zoom != EditorKeyCommand::none) {
        return zoom;
    }
    if (matches(HotKeyAction::editorDone) ||
        ((qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) && isPlain(modifiers))) {
        return EditorKeyCommand::done;
    }
    // The order settles duplicates: if save and copy have the same shortcut, save is returned.
    static constexpr std::array bound{
        std::pair{HotKeyAction::editorSave, EditorKeyCommand::save},
        std::pair{HotKeyAction::editorCopy, EditorKeyCommand::copy},
        std::pair{HotKeyAction::editorOCR, EditorKeyCommand::recognizeText},
        std::pair{HotKeyAction::editorTranslate, EditorKeyCommand::translate},
        std::pair{HotKeyAction::editorRedo, EditorKeyCommand::redo},
        std::pair{HotKeyAction::editorUndo, EditorKeyCommand::undo},
        std::pair{HotKeyAction::editorPin, EditorKeyCommand::pin},
    };
    for (const auto& [action, command] : bound) {
        if (matches(action)) {
            return command;
        }
    }
    return EditorKeyCommand::none;
}

EditorKeyCommand editorKeyCommand(int qtKey, Qt::KeyboardModifiers modifiers,
                                  const HotKeyStore& store) {
    return editorKeyCommand(qtKey, modifiers,
                            [&store](HotKeyAction action) { return store.shortcut(action); });
}
