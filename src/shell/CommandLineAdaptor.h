// The bus object through which a later start of the program hands its command line to the
// running one. Only processes of the same user are heard.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class CommandLineAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.norvexa.vistrel")
public:
    // Checks the arguments; the reason in the user's words when they are not a command.
    using Validator = std::function<std::optional<QString>(const QStringList& arguments)>;

    explicit CommandLineAdaptor(Validator validate, QObject* parent = nullptr);

public Q_SLOTS:
    Q_SCRIPTABLE void RunCommandLine(const QStringList& arguments);

Q_SIGNALS:
    // Queued, so the bus call is answered before the command runs.
    void commandLineReceived(const QStringList& arguments);

private:
    enum class Caller { thisUser, otherUser, gone };
    [[nodiscard]] Caller caller() const;

    Validator validate_;
};
