// The stored shortcut encoding and how it meets the Linux keyboard.
//
// Shortcuts are stored as Carbon virtual key codes and Carbon modifier masks, so a settings
// file reads the same on every platform. Here each known key code is tied to the X keysym
// that grabs it, the Qt key a shortcut recorder sees, and the label shown to the user.
#pragma once

#include <Qt>
#include <QtGlobal>

#include <optional>
#include <span>

namespace Carbon {
inline constexpr quint32 commandMask = 256;
inline constexpr quint32 shiftMask = 512;
inline constexpr quint32 optionMask = 2048;
inline constexpr quint32 controlMask = 4096;
} // namespace Carbon

struct CarbonKey {
    quint32 keyCode;
    // The keysym of the unshifted key (lower-case for letters).
    quint32 keysym;
    Qt::Key qtKey;
    // The key's label in shortcut texts, the usual Linux way ("Return", "PgUp").
    const char* name;
};

// Every key a shortcut may use: letters, digits, punctuation, editing keys, arrows and F1–F20.
[[nodiscard]] std::span<const CarbonKey> carbonKeys();

[[nodiscard]] std::optional<CarbonKey> carbonKey(quint32 keyCode);
// Accepts either case of a letter's keysym.
[[nodiscard]] std::optional<quint32> keyCodeForKeysym(quint32 keysym);
// Key_Enter (the keypad's) counts as Return, Key_Backtab as Tab.
[[nodiscard]] std::optional<quint32> keyCodeForQtKey(int qtKey);

// Command is Ctrl, Option is Alt, Control is Super (Meta), Shift is Shift, as Qt maps them on
// macOS; the keypad and group-switch flags are ignored.
[[nodiscard]] quint32 carbonModifiers(Qt::KeyboardModifiers modifiers);
[[nodiscard]] Qt::KeyboardModifiers qtModifiers(quint32 carbonMask);
