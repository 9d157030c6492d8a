#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace tansyfold {

/// The number that stands for a dish, a task or the like in saved keys, node tags and file names.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int idOf(Enum value) {
    return static_cast<int>(value);
}

/// The sum, held at the limits of an int: a saved counter may start from any value.
constexpr int saturatingAdd(int value, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

/// How much of `target` is reached, for a progress bar: 0 to 100.
constexpr float percentOf(int reached, int target) {
    return static_cast<float>(std::clamp(reached, 0, target)) / static_cast<float>(target) * 100;
}

/// The record of `table` that has this id, or null.
template <class Table, class Id>
auto* findRecord(Table& table, Id id) {
    const auto found =
        std::find_if(std::begin(table), std::end(table), [id](auto& row) { return row.id == id; });
    return found == std::end(table) ? nullptr : &*found;
}

/// A copy of the record that has this id, or of the last record when none has.
template <class Table, class Id>
auto recordOrLast(const Table& table, Id id) {
    const auto* record = findRecord(table, id);
    return record ? *record : table.back();
}

}  // namespace tansyfold
