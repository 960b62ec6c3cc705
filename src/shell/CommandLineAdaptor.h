// The bus object through which a later start of the program hands its command line, an intent
// or an image to the running one. Only processes of the same user are heard.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include "shell/Intent.h"

#include <functional>
#include <optional>

class CommandLineAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.norvexa.vistrel")
public:
    // Checks the arguments; the reason in the user's words when they are not a command.
    using Validator = std::function<std::optional<QString>(const QStringList& arguments)>;

    // Runs the intent and answers once with its outcome.
    using IntentHandler =
        std::function<void(Intent intent, std::function<void(const IntentOutcome&)> done)>;
    // Recognises the encoded image and answers once it is done: with nothing when its text is
    // shown, else with the reason (no image in it, or the recognition failed).
    using ImageHandler =
        std::function<void(const QByteArray& bytes,
                           std::function<void(const std::optional<QString>& problem)> answered)>;

    explicit CommandLineAdaptor(Validator validate, QObject* parent = nullptr);

    // Until a handler is set, its method answers that the program is not ready.
    void setIntentHandler(IntentHandler handler) { intentHandler_ = std::move(handler); }
    void setImageHandler(ImageHandler handler) { imageHandler_ = std::move(handler); }

public Q_SLOTS:
    Q_SCRIPTABLE void RunCommandLine(const QStringList& arguments);
    // Answers (dialog, value), or the error intentFailed with the reason.
    Q_SCRIPTABLE QString RunIntent(const QString& name, QString& value);
    Q_SCRIPTABLE void RecognizeImage(const QByteArray& bytes);

Q_SIGNALS:
    // Queued, so the bus call is answered before the command runs.
    void commandLineReceived(const QStringList& arguments);

private:
    enum class Caller { thisUser, otherUser, gone };
    [[nodiscard]] Caller caller() const;
    // Sends the refusal itself when the caller is not this user.
    [[nodiscard]] bool acceptCaller();

    Validator validate_;
    IntentHandler intentHandler_;
    ImageHandler imageHandler_;
};
