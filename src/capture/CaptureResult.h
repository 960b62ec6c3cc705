// A screenshot operation's value, or the CaptureError it failed with.
#pragma once

#include "capture/CaptureError.h"

#include <variant>

template <typename T> class CaptureResult {
public:
    CaptureResult(T value)
        : state_(std::move(value)) {}
    CaptureResult(CaptureError error)
        : state_(std::move(error)) {}

    [[nodiscard]] bool hasValue() const { return std::holds_alternative<T>(state_); }
    // Only when hasValue().
    [[nodiscard]] const T& value() const { return std::get<T>(state_); }
    // Only when !hasValue().
    [[nodiscard]] const CaptureError& error() const { return std::get<CaptureError>(state_); }

private:
    std::variant<T, CaptureError> state_;
};
