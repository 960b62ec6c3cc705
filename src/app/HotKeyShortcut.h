// One key combination as stored: a Carbon virtual key code and a Carbon modifier mask.
#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

#include <map>
#include <optional>

struct HotKeyShortcut {
    static constexpr quint32 noKey = 0xffffffffU;

    quint32 keyCode = noKey;
    quint32 modifiers = 0;

    // "No shortcut". Whether a shortcut is disabled is told by the key code alone.
    [[nodiscard]] static constexpr HotKeyShortcut disabled() { return {noKey, 0}; }
    [[nodiscard]] constexpr bool isDisabled() const { return keyCode == noKey; }

    friend constexpr bool operator==(const HotKeyShortcut&, const HotKeyShortcut&) = default;

    // Whether the combination may be grabbed for the whole desktop: it needs Ctrl, Alt or
    // Super, or be a function key (alone with Shift at most). A key every program needs as it
    // stands (Escape, Return, a letter, Shift with a letter) would be taken from all of them.
    // The disabled shortcut binds nothing and is usable.
    [[nodiscard]] bool isUsableSystemWide() const;

    // "Ctrl+Alt+A": modifiers in the order Ctrl, Alt, Shift, Super, then the key's name;
    // a disabled shortcut shows as the empty string.
    [[nodiscard]] QString displayString() const;
    // The persisted form "keyCode,mask", for example "0,2304".
    [[nodiscard]] QString storedForm() const;

    // The label of every known key code.
    [[nodiscard]] static const std::map<quint32, QString>& keyNames();
    // The key's label, else "Key " and the code.
    [[nodiscard]] static QString keyName(quint32 keyCode);
    // The mask of what a key event's modifiers hold; keypad and lock flags are ignored.
    [[nodiscard]] static quint32 carbonModifiers(Qt::KeyboardModifiers modifiers);
    // Two unsigned decimal numbers separated by commas (empty pieces are skipped); "0,0" is
    // the disabled shortcut. Anything else gives nullopt.
    [[nodiscard]] static std::optional<HotKeyShortcut> parse(QStringView stored);
};
