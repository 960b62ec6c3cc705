// One running program per user session: the first start owns the bus name, and every later
// start hands its command line to it (HandOver) and ends.
#pragma once

#include "shell/CommandLineAdaptor.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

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
    // Gives the name and the object up; a quitting program does this first, so that a start
    // meanwhile finds the name free instead of handing over to a program on its way out.
    void release();

    // Where intents and images handed over by other programs go.
    [[nodiscard]] CommandLineAdaptor& adaptor() { return adaptor_; }

Q_SIGNALS:
    // Another start handed over these arguments (already checked by the validator).
    void commandLineReceived(const QStringList& arguments);

private:
    QDBusConnection bus_;
    CommandLineAdaptor adaptor_;
    bool owned_ = false;
};
