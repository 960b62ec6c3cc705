// Why an online translation failed, with the text the user is shown.
#pragma once

#include <QString>

class TranslationServiceError {
public:
    enum class Kind {
        missingKey,
        server,
        emptyResult,
        // The keyring did not answer or is locked: the key may well be stored.
        keychainUnreadable,
        // The request got no reply (no connection, time-out, refused redirect); the text is the
        // network layer's own.
        transport,
    };

    [[nodiscard]] static TranslationServiceError missingKey(const QString& engineName);
    [[nodiscard]] static TranslationServiceError server(const QString& message);
    [[nodiscard]] static TranslationServiceError emptyResult();
    [[nodiscard]] static TranslationServiceError keychainUnreadable();
    [[nodiscard]] static TranslationServiceError transport(const QString& message);

    [[nodiscard]] Kind kind() const { return kind_; }
    // The engine name of missingKey, the message of server and transport.
    [[nodiscard]] QString payload() const { return payload_; }
    [[nodiscard]] QString errorDescription() const;

    friend bool operator==(const TranslationServiceError&,
                           const TranslationServiceError&) = default;

private:
    TranslationServiceError(Kind kind, QString payload)
        : kind_(kind)
        , payload_(std::move(payload)) {}

    Kind kind_;
    QString payload_;
};
