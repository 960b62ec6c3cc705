/*
 * Keeps the system-wide key bindings in step with the hot-key store. registered_ maps the
 * manager's ids to actions, and refused_ lists the actions that should be bound but aren't.
 * registerAll rebuilds both, while the manager's signals move single actions between them through
 * registrationLost and retryRefused. Listeners hear of a change only after refused_ holds the new
 * list.
 */
#include "app/GlobalHotKeys.h"

#include "app/HotKeyManager.h"
#include "app/HotKeyStore.h"

#include <QPointer>

#include <algorithm>

GlobalHotKeys::GlobalHotKeys(HotKeyStore& store, HotKeyManager& manager, QObject* parent)
    : QObject(parent)
    , store_(store)
    , manager_(manager) {
    connect(&manager_, &HotKeyManager::registrationLost, this, &GlobalHotKeys::registrationLost);
    connect(&manager_, &HotKeyManager::keyboardChanged, this, &GlobalHotKeys::retryRefused);
}

std::optional<quint32> GlobalHotKeys::registerAction(HotKeyAction action) {
    const HotKeyShortcut shortcut = store_.shortcut(action);
    const auto id = manager_.registerHotKey(shortcut.keyCode, shortcut.modifiers,
                                            [self = QPointer(this), action] {
                                                if (self)
                                                    Q_EMIT self->triggered(action);
                                            });
    if (id)
        registered_.emplace(*id, action);
    return id;
}

void GlobalHotKeys::registerAll() {
    // This clears the whole manager, including anything registered through it elsewhere. The ids
    // in registered_ are void from here on, so the map is emptied too.
    manager_.unregisterAll();
    registered_.clear();
    QList<HotKeyAction> refused;
    for (const HotKeyAction action : allCases<HotKeyAction>()) {
        if (!isGlobal(action))
            continue;
        if (store_.shortcut(action).isDisabled())
            continue;
        if (!registerAction(action))
            refused.append(action);
    }
    if (refused != refused_) {
        refused_ = refused;
        Q_EMIT refusedActionsChanged();
    }
}

void GlobalHotKeys::retryRefused() {
    if (refused_.isEmpty())
        return;
    QList<HotKeyAction> refused;
    for (const HotKeyAction action : std::as_const(refused_)) {
        // A refused action whose shortcut has since been disabled stays in the list; registerAll
        // is what drops it.
        if (store_.shortcut(action).isDisabled() || !registerAction(action))
            refused.append(action);
    }
    if (refused != refused_) {
        refused_ = refused;
        Q_EMIT refusedActionsChanged();
    }
}

void GlobalHotKeys::unregisterAll() {
    manager_.unregisterAll();
    registered_.clear();
    if (!refused_.isEmpty()) {
        refused_.clear();
        Q_EMIT refusedActionsChanged();
    }
}

void GlobalHotKeys::registrationLost(quint32 id) {
    const auto it = registered_.find(id);
    if (it == registered_.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const HotKeyAction action = it->second;
    registered_.erase(it);
    // Finds the first refused action declared later, so the list stays in declaration order: with
    // values 1 and 7 refused, losing 5 gives 1, 5, 7. The list comparisons in registerAll and
    // retryRefused depend on order.
    const auto at = std::find_if(refused_.begin(), refused_.end(), [action](HotKeyAction other) {
        return static_cast<int>(other) > static_cast<int>(action);
    });
    refused_.insert(at, action);
    Q_EMIT refusedActionsChanged();
}
