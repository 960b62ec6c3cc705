// The one table of hot-key bindings: every action's shortcut, read from and written to the
// user defaults ("hotkey." + action, only where it differs from the default), with clashes
// resolved within a scope. Every set() and reset() posts "hotKeySettingsChanged".
#pragma once

#include "app/HotKeyAction.h"
#include "app/HotKeyShortcut.h"
#include "app/NotificationCenter.h"

#include <QObject>

#include <map>

class UserDefaults;

class HotKeyStore : public QObject {
    Q_OBJECT
public:
    using Shortcuts = std::map<HotKeyAction, HotKeyShortcut>;

    // Loads at once.
    explicit HotKeyStore(UserDefaults& defaults,
                         NotificationCenter& notifications = NotificationCenter::shared());
    // Over UserDefaults::shared() and NotificationCenter::shared(), created on first use.
    static HotKeyStore& shared();

    [[nodiscard]] const Shortcuts& shortcuts() const { return shortcuts_; }
    // The action's entry, else its default.
    [[nodiscard]] HotKeyShortcut shortcut(HotKeyAction action) const;

    // Binds the shortcut; another action of the same scope that held it loses its shortcut.
    // A shortcut the action does not accept (a bare key for a global action) changes nothing.
    void set(const HotKeyShortcut& shortcut, HotKeyAction action);
    // Returns the section's actions to their defaults. An action of another section (same
    // scope) holding one of those defaults now loses it, as with set().
    void reset(HotKeySection section);
    // Rebuilds the table from the user defaults; checks no clashes and posts nothing. A stored
    // shortcut the action does not accept reads as disabled.
    void load();

    [[nodiscard]] static QString defaultsKey(HotKeyAction action);

Q_SIGNALS:
    // Every time the whole table is assigned: after load(), set() and reset().
    void shortcutsChanged();

private:
    void store(HotKeyAction action, const HotKeyShortcut& shortcut);
    void disableOthersHolding(const HotKeyShortcut& shortcut, HotKeyAction action,
                              Shortcuts& table);

    UserDefaults& defaults_;
    NotificationCenter& notifications_;
    Shortcuts shortcuts_;
};
