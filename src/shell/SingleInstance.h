// One running program per user session: the first start owns the bus name, and every later
// start hands its command line to it and ends.
#pragma once

#include "shell/CommandLineAdaptor.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <optional>

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        owned,    // this process is the one that runs
        taken,    // another process of this session runs: hand over to it
        unusable, // no session bus: run alone
    };

    SingleInstance(QDBusConnection bus, CommandLineAdaptor::Validator validate,
                   QObject* parent = nullptr);
    ~SingleInstance() override;

    [[nodiscard]] Claim claim();

    // Runs the command line in the process that owns the name; the reason in the user's words
    // when it cannot.
    [[nodiscard]] std::optional<QString> handOver(const QStringList& arguments);

Q_SIGNALS:
    // Another start handed over these arguments (already checked by the validator).
    void commandLineReceived(const QStringList& arguments);

private:
    QDBusConnection bus_;
    CommandLineAdaptor adaptor_;
    bool owned_ = false;
};
