// A failed text recognition, with the reason in the user's words. Travels through QFuture.
#pragma once

#include <QException>
#include <QString>

class OCRError : public QException {
public:
    explicit OCRError(QString message)
        : message_(std::move(message)) {}

    [[nodiscard]] const QString& message() const { return message_; }
    void raise() const override { throw *this; }
    [[nodiscard]] OCRError* clone() const override { return new OCRError(*this); }

private:
    QString message_;
};
