// Handing a command line to the Vistrel that already runs in this session, over the bus.
// The wait for its answer runs an event loop, so a stop request (Ctrl+C, SIGTERM) ends it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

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
    };

    // A running program answers at once; a longer silence means it hangs.
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};

    explicit HandOver(QDBusConnection bus, std::chrono::milliseconds timeout = defaultTimeout,
                      QObject* parent = nullptr);

    // An owner that goes away before it answers is not a failure: the name is looked at again
    // (a few times), and noOwner comes back once it is free.
    [[nodiscard]] Result toRunningVistrel(const QStringList& arguments);

public Q_SLOTS:
    void interrupt();

Q_SIGNALS:
    void interrupted();

private:
    [[nodiscard]] QString currentOwner() const;

    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
    bool interrupted_ = false;
};
