// The global-scope actions of the hot-key store bound system-wide: registerAll() binds every
// global action whose shortcut is not disabled and remembers which ones the system refused;
// a press emits triggered() with the action. The editor actions are never bound here.
#pragma once

#include "app/HotKeyAction.h"

#include <QList>
#include <QObject>

#include <map>
#include <optional>

class HotKeyManager;
class HotKeyStore;

class GlobalHotKeys : public QObject {
    Q_OBJECT
public:
    GlobalHotKeys(HotKeyStore& store, HotKeyManager& manager, QObject* parent = nullptr);

    // Drops every registration, then registers the store's current table afresh.
    void registerAll();
    void unregisterAll();
    // Tries the refused actions again, keeping every registration that holds: the program that
    // held a key may have quit, or a keyboard change may have given a lost key back. Runs at
    // every keyboard change; the hot-key settings page calls it when it opens.
    void retryRefused();

    // The actions whose last registration was refused (held by another program, or a key
    // this keyboard does not have) or lost after a keyboard change, in declaration order.
    [[nodiscard]] const QList<HotKeyAction>& refusedActions() const { return refused_; }

Q_SIGNALS:
    // Emitted from inside the key event: connect with Qt::QueuedConnection to start the
    // action after the event has been handled.
    void triggered(HotKeyAction action);
    void refusedActionsChanged();

private:
    void registrationLost(quint32 id);
    // The registration, or nothing when the system refused it.
    std::optional<quint32> registerAction(HotKeyAction action);

    HotKeyStore& store_;
    HotKeyManager& manager_;
    QList<HotKeyAction> refused_;
    std::map<quint32, HotKeyAction> registered_;
};
