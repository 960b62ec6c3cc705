// A translation's outcome: the value, or the error that stopped it.
#pragma once

#include "ocr/translation/TranslationServiceError.h"

#include <functional>
#include <variant>

// Holds exactly one of value and error. Both constructors are implicit, so a function can return
// either directly; T and E must be different types.
template <typename T, typename E = TranslationServiceError> class TranslationResult {
public:
    TranslationResult(T value)
        : state_(std::move(value)) {}
    TranslationResult(E error)
        : state_(std::move(error)) {}

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    // Check ok() first: std::get throws std::bad_variant_access when the other alternative is
    // held.
    [[nodiscard]] const T& value() const { return std::get<0>(state_); }
    [[nodiscard]] const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

template <typename T, typename E = TranslationServiceError>
using TranslationCallback = std::function<void(const TranslationResult<T, E>&)>;
