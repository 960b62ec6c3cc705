// Stored enumerations: each enum class specialises StoredEnumTable with its cases in
// declaration order and their raw values, and these helpers read the one table.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

template <typename E> struct StoredEnumTable;

// The raw value that stands for the case in settings and files.
template <typename E> [[nodiscard]] QString toRaw(E value) {
    for (const auto& [candidate, raw] : StoredEnumTable<E>::entries) {
        if (candidate == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

// Exact, case-sensitive lookup; a text that names no case gives nullopt.
template <typename E> [[nodiscard]] std::optional<E> fromRaw(QStringView raw) {
    for (const auto& [candidate, name] : StoredEnumTable<E>::entries) {
        if (raw == QLatin1StringView(name))
            return candidate;
    }
    return std::nullopt;
}

// Every case in declaration order.
template <typename E> [[nodiscard]] constexpr auto allCases() {
    constexpr auto& entries = StoredEnumTable<E>::entries;
    std::array<E, entries.size()> cases{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        cases[i] = entries[i].first;
    return cases;
}
