/*
 * Keeps the shortcut of each action in memory and mirrors the user's changes in the user defaults.
 * load fills the table from stored text; set and reset write the user defaults, replace the table
 * and then tell listeners twice, by the shortcutsChanged signal and by a named notification.
 * Lookups read the table in memory, which keeps its old bindings until set or load assigns the new
 * one.
 */
#include "app/HotKeyStore.h"

#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"

HotKeyStore::HotKeyStore(UserDefaults& defaults, NotificationCenter& notifications)
    : defaults_(defaults)
    , notifications_(notifications) {
    load();
}

HotKeyStore& HotKeyStore::shared() {
    static HotKeyStore store(UserDefaults::shared(), NotificationCenter::shared());
    return store;
}

QString HotKeyStore::defaultsKey(HotKeyAction action) {
    return QStringLiteral("hotkey.") + toRaw(action);
}

HotKeyShortcut HotKeyStore::shortcut(HotKeyAction action) const {
    const auto it = shortcuts_.find(action);
    return it != shortcuts_.end() ? it->second : defaultShortcut(action);
}

void HotKeyStore::load() {
    Shortcuts table;
    for (const HotKeyAction action : allCases<HotKeyAction>()) {
        // Only a string counts; a number or list written by hand reads as the default.
        const auto stored = defaults_.object(defaultsKey(action));
        std::optional<HotKeyShortcut> parsed;
        if (stored && stored->typeId() == QMetaType::QString)
            parsed = HotKeyShortcut::parse(stored->toString());
        // A bare key bound to a global action (written by hand, or recorded by an earlier
        // version) would take that key from every program: it binds nothing.
        if (parsed && !accepts(action, *parsed))
            parsed = HotKeyShortcut::disabled();
        // Text that does not parse, such as "12,x", ends here as the default, while a refused
        // shortcut has become disabled above and stays so.
        table.emplace(action, parsed.value_or(defaultShortcut(action)));
    }
    shortcuts_ = std::move(table);
    Q_EMIT shortcutsChanged();
}

void HotKeyStore::store(HotKeyAction action, const HotKeyShortcut& shortcut) {
    defaults_.setValue(defaultsKey(action), shortcut.storedForm());
}

void HotKeyStore::disableOthersHolding(const HotKeyShortcut& shortcut, HotKeyAction action,
                                       Shortcuts& table) {
    for (const HotKeyAction other : allCases<HotKeyAction>()) {
        if (other == action || !sameScope(other, action) || this->shortcut(other) != shortcut)
            continue;
        // Stored as disabled rather than removed, since without an entry the next load would give
        // this action its default again.
        store(other, HotKeyShortcut::disabled());
        table[other] = HotKeyShortcut::disabled();
    }
}

void HotKeyStore::set(const HotKeyShortcut& shortcut, HotKeyAction action) {
    if (!accepts(action, shortcut))
        return;
    // Edited as a copy and assigned once, so listeners see the new binding together with the
    // clashes it removed.
    Shortcuts table = shortcuts_;
    HotKeyShortcut bound = shortcut;
    // Many actions may be disabled at once, so a disabled shortcut needs no clash search. Zeroing
    // its mask makes it equal to disabled(), as operator== compares the modifiers too.
    if (!bound.isDisabled())
        disableOthersHolding(bound, action, table);
    else
        bound.modifiers = 0;
    if (bound == defaultShortcut(action))
        defaults_.remove(defaultsKey(action));
    else
        store(action, bound);
    table[action] = bound;
    shortcuts_ = std::move(table);
    Q_EMIT shortcutsChanged();
    notifications_.post(QString::fromLatin1(Notifications::hotKeySettingsChanged));
}

void HotKeyStore::reset(HotKeySection section) {
    const QList<HotKeyAction> restored = actions(section);
    for (const HotKeyAction action : restored)
        defaults_.remove(defaultsKey(action));
    // Defaults never clash with each other, only with what the user bound in other sections.
    for (const HotKeyAction action : restored) {
        const HotKeyShortcut fallback = defaultShortcut(action);
        // shortcut(other) still gives the binding from before the reset, as the table is rebuilt
        // only by load() below. Actions of this section are passed over because their own entries
        // have just been removed.
        for (const HotKeyAction other : allCases<HotKeyAction>()) {
            if (::section(other) != section && sameScope(other, action) &&
                shortcut(other) == fallback)
                store(other, HotKeyShortcut::disabled());
        }
    }
    load();
    notifications_.post(QString::fromLatin1(Notifications::hotKeySettingsChanged));
}
