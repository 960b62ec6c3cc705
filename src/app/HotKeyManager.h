// System-wide hot keys: registers key combinations with the closure each one runs, keeps the
// live registrations and runs the closure when its combination is pressed. It knows nothing
// of actions or stores. Identifiers run 1, 2, 3, … over the whole run and are never reused,
// not even those of refused registrations. Failures go to a short debug log in the user
// defaults ("hotKeyDebug", the newest 24 lines) and to the program's log; so does a
// registration lost when a keyboard change leaves its key to another program.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class GlobalKeyGrabber;
class UserDefaults;

class HotKeyManager : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    static constexpr int debugLogLength = 24;
    static constexpr const char* debugLogKey = "hotKeyDebug";

    HotKeyManager(std::unique_ptr<GlobalKeyGrabber> grabber, UserDefaults& defaults,
                  QObject* parent = nullptr);
    ~HotKeyManager() override;

    // The new identifier, or nullopt when the system refused the combination (also when this
    // program holds it already). Key code and mask are in the stored encoding.
    std::optional<quint32> registerHotKey(quint32 keyCode, quint32 modifiers, Action action);
    void unregisterAll();

    // Starts receiving presses; the first registration calls it, a failure is retried.
    void installHandler();
    // Runs the action registered under the identifier; an unknown identifier does nothing.
    void handleHotKey(quint32 id);
    void debugLog(const QString& line);

    [[nodiscard]] bool isRegistered(quint32 id) const { return registrations_.contains(id); }

Q_SIGNALS:
    // The registration is gone: after a keyboard change its combination could not be grabbed
    // again. Its action runs no more.
    void registrationLost(quint32 id);
    // The keyboard layout or modifiers changed: keys refused or lost before may be free now.
    void keyboardChanged();

private:
    struct Registration {
        quint32 keyCode = 0;
        Action action;
    };

    void loseRegistration(quint32 id, int status);

    std::unique_ptr<GlobalKeyGrabber> grabber_;
    UserDefaults& defaults_;
    std::map<quint32, Registration> registrations_;
    bool handlerInstalled_ = false;
    quint32 nextID_ = 1;
};
