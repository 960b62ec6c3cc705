// The failure of a screenshot, with the text the user sees in the alert.
#pragma once

#include <QString>

class CaptureError {
public:
    enum class Kind { captureFailed, permissionDenied, displayNotFound, windowNotFound, timeout };

    // The system's own words about the failed capture.
    [[nodiscard]] static CaptureError captureFailed(QString message) {
        return CaptureError(Kind::captureFailed, std::move(message));
    }
    [[nodiscard]] static CaptureError permissionDenied() {
        return CaptureError(Kind::permissionDenied);
    }
    [[nodiscard]] static CaptureError displayNotFound() {
        return CaptureError(Kind::displayNotFound);
    }
    [[nodiscard]] static CaptureError windowNotFound() {
        return CaptureError(Kind::windowNotFound);
    }
    [[nodiscard]] static CaptureError timeout() { return CaptureError(Kind::timeout); }

    [[nodiscard]] Kind kind() const { return kind_; }
    // The payload of captureFailed; empty for the other kinds.
    [[nodiscard]] QString message() const { return message_; }
    // The localized text shown to the user.
    [[nodiscard]] QString errorDescription() const;

    friend bool operator==(const CaptureError&, const CaptureError&) = default;

private:
    explicit CaptureError(Kind kind, QString message = {})
        : kind_(kind)
        , message_(std::move(message)) {}

    Kind kind_;
    QString message_;
};
