/*
 * Turns grabbed key combinations into calls of stored closures. registerHotKey asks the grabber
 * for a combination under a fresh identifier and then keeps the closure in registrations_; the
 * grabber's pressed signal brings that identifier back to handleHotKey, which looks the closure up
 * and runs it. A grabLost signal removes the entry instead and is passed on as registrationLost.
 * The map is meant to mirror what the grabber holds, so an entry goes in only after a successful
 * grab.
 */
#include "app/HotKeyManager.h"

#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"
#include "platform/HotKeysLog.h"

#include <QStringList>

HotKeyManager::HotKeyManager(std::unique_ptr<GlobalKeyGrabber> grabber, UserDefaults& defaults,
                             QObject* parent)
    : QObject(parent)
    , grabber_(std::move(grabber))
    , defaults_(defaults) {
    connect(grabber_.get(), &GlobalKeyGrabber::pressed, this, &HotKeyManager::handleHotKey);
    connect(grabber_.get(), &GlobalKeyGrabber::grabLost, this, &HotKeyManager::loseRegistration);
    // Signal to signal: the grabber's notice is passed on and the registrations stay as they are.
    connect(grabber_.get(), &GlobalKeyGrabber::keyboardChanged, this,
            &HotKeyManager::keyboardChanged);
}

HotKeyManager::~HotKeyManager() {
    // Runs while grabber_ still exists, since members are destroyed only after this body.
    unregisterAll();
}

void HotKeyManager::installHandler() {
    if (handlerInstalled_)
        return;
    const int status = grabber_->startListening();
    debugLog(QStringLiteral("install handler status=%1").arg(status));
    if (status != GlobalKeyGrabber::succeeded) {
        qCWarning(lcHotKeys).noquote()
            << QStringLiteral("Vistrel: InstallEventHandler failed with %1").arg(status);
        return;
    }
    handlerInstalled_ = true;
}

std::optional<quint32> HotKeyManager::registerHotKey(quint32 keyCode, quint32 modifiers,
                                                     Action action) {
    // A failed start does not end the registration: the grab is still tried, and the next call
    // starts listening again.
    installHandler();
    const quint32 id = nextID_++;
    const int status = grabber_->grab(id, keyCode, modifiers);
    if (status != GlobalKeyGrabber::succeeded) {
        debugLog(QStringLiteral("register key=%1 status=%2").arg(keyCode).arg(status));
        qCWarning(lcHotKeys).noquote()
            << QStringLiteral("Vistrel: RegisterEventHotKey failed with %1 for key %2")
                   .arg(status)
                   .arg(keyCode);
        return std::nullopt;
    }
    registrations_.insert_or_assign(id, Registration{keyCode, std::move(action)});
    debugLog(QStringLiteral("register key=%1 id=%2 status=0").arg(keyCode).arg(id));
    return id;
}

void HotKeyManager::unregisterAll() {
    for (const auto& [id, registration] : registrations_)
        grabber_->release(id);
    registrations_.clear();
}

void HotKeyManager::handleHotKey(quint32 id) {
    const auto it = registrations_.find(id);
    if (it == registrations_.end())
        return;
    // A copy: the action may unregister everything, which destroys the stored closure.
    const Action action = it->second.action;
    action();
}

void HotKeyManager::loseRegistration(quint32 id, int status) {
    const auto it = registrations_.find(id);
    if (it == registrations_.end())
        return;
    // Copied out first, because erase invalidates the iterator and both log lines need the key
    // code.
    const quint32 keyCode = it->second.keyCode;
    registrations_.erase(it);
    debugLog(QStringLiteral("regrab key=%1 id=%2 status=%3").arg(keyCode).arg(id).arg(status));
    qCWarning(lcHotKeys).noquote()
        << QStringLiteral("Vistrel: after a keyboard change the hot key %1 for key %2 could not "
                          "be registered again (status %3)")
               .arg(id)
               .arg(keyCode)
               .arg(status);
    // Sent after the erase, so a receiver that asks isRegistered(id) already gets false.
    Q_EMIT registrationLost(id);
}

void HotKeyManager::debugLog(const QString& line) {
    const QString key = QString::fromLatin1(debugLogKey);
    QStringList lines = defaults_.stringArray(key).value_or(QStringList());
    lines.append(line);
    // With 24 lines stored, the append makes 25 and mid(1) drops the oldest.
    if (lines.size() > debugLogLength)
        lines = lines.mid(lines.size() - debugLogLength);
    defaults_.setValue(key, lines);
}
