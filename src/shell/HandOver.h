// Handing a command line to the Vistrel that already runs in this session, over the bus.
// The wait for its answer runs an event loop, so a stop request (Ctrl+C, SIGTERM) ends it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <optional>

class HandOver : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        handedOver,  // the running program took the command line
        noOwner,     // nobody runs (any more): this start may take the name
        failed,      // the running program refused it or does not answer: reason says why
        interrupted, // interrupt() ended the wait
    };
    struct Result {
        Outcome outcome = Outcome::noOwner;
        QString reason;
        // The running program's answer, when it took the call.
        QVariantList reply;
    };

    // A running program answers at once; a longer silence means it hangs.
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};

    explicit HandOver(QDBusConnection bus, std::chrono::milliseconds timeout = defaultTimeout,
                      QObject* parent = nullptr);

    // An owner that goes away before it answers is not a failure: the name is looked at again
    // (a few times), and noOwner comes back once it is free.
    [[nodiscard]] Result toRunningVistrel(const QStringList& arguments);
    // Any method of the running program's object, with the same retries; a longer timeout for
    // work the caller waits for (recognising text).
    [[nodiscard]] Result callRunningVistrel(const QString& method, const QVariantList& arguments,
                                            std::optional<std::chrono::milliseconds> timeout = {});

public Q_SLOTS:
    void interrupt();

Q_SIGNALS:
    void interrupted();

private:
    [[nodiscard]] QString currentOwner() const;
    // Why the running program gave no answer, in the user's words alone, after the bus said
    // errorName.
    [[nodiscard]] static QString notAnsweringMessage(const QString& errorName,
                                                     std::chrono::milliseconds waited);

    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
    bool interrupted_ = false;
};
