#include "app/GlobalHotKeys.h"

#include "app/HotKeyManager.h"
#include "app/HotKeyStore.h"

#include <QPointer>

GlobalHotKeys::GlobalHotKeys(HotKeyStore& store, HotKeyManager& manager, QObject* parent)
    : QObject(parent)
    , store_(store)
    , manager_(manager) {}

void GlobalHotKeys::registerAll() {
    manager_.unregisterAll();
    QList<HotKeyAction> refused;
    for (const HotKeyAction action : allCases<HotKeyAction>()) {
        if (!isGlobal(action))
            continue;
        const HotKeyShortcut shortcut = store_.shortcut(action);
        if (shortcut.isDisabled())
            continue;
        const auto id = manager_.registerHotKey(shortcut.keyCode, shortcut.modifiers,
                                                [self = QPointer(this), action] {
                                                    if (self)
                                                        Q_EMIT self->triggered(action);
                                                });
        if (!id)
            refused.append(action);
    }
    if (refused != refused_) {
        refused_ = refused;
        Q_EMIT refusedActionsChanged();
    }
}

void GlobalHotKeys::unregisterAll() {
    manager_.unregisterAll();
    if (!refused_.isEmpty()) {
        refused_.clear();
        Q_EMIT refusedActionsChanged();
    }
}
