// Why a pin operation failed, in the words the "Pin 操作失败" alert shows.
#pragma once

#include "imaging/ImageExportError.h"

#include <QString>

#include <optional>
#include <variant>

class PinStoreError {
public:
    // imageNotFound and imageDecodingFailed are the library's own; the others carry the
    // reason of the encoder or of the file system.
    enum class Case { imageNotFound, imageDecodingFailed, exportFailed, fileSystemFailed };

    [[nodiscard]] static PinStoreError imageNotFound();
    [[nodiscard]] static PinStoreError imageDecodingFailed();
    [[nodiscard]] static PinStoreError exportFailed(const ImageExportError& error);
    [[nodiscard]] static PinStoreError fileSystemFailed(const QString& reason);

    [[nodiscard]] Case kind() const { return kind_; }
    [[nodiscard]] QString localizedDescription() const;

    friend bool operator==(const PinStoreError&, const PinStoreError&) = default;

private:
    PinStoreError(Case kind, QString reason)
        : kind_(kind)
        , reason_(std::move(reason)) {}

    Case kind_;
    QString reason_;
};

// A value, or the error the operation ended with.
template <typename T> class PinResult {
public:
    PinResult(T value)
        : state_(std::move(value)) {}
    PinResult(PinStoreError error)
        : state_(std::move(error)) {}

    [[nodiscard]] bool hasValue() const { return std::holds_alternative<T>(state_); }
    // Only when hasValue().
    [[nodiscard]] const T& value() const { return std::get<T>(state_); }
    // Only when !hasValue().
    [[nodiscard]] const PinStoreError& error() const { return std::get<PinStoreError>(state_); }

private:
    std::variant<T, PinStoreError> state_;
};

// Nothing on success.
using PinFailure = std::optional<PinStoreError>;
