#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game::utils {

/// The largest whole number of type `T` that reading gives back: half of what fits, so that the game can add to a
/// count, and never more than a stored number holds exactly.
template <class T>
constexpr T largestStored() {
    constexpr double largestExact = 0x1p53;
    return static_cast<T>(std::min(static_cast<double>(std::numeric_limits<T>::max() / 2), largestExact));
}

/// A whole number brought within what reading gives back, so that the next start finds what was written.
template <class T>
constexpr T storable(std::int64_t value) {
    constexpr auto largest = static_cast<std::int64_t>(largestStored<T>());
    return static_cast<T>(std::clamp(value, -largest, largest));
}

/// A stored value as a flag, a whole number or a text. None when it is absent or of another type. A number above what
/// reading gives back reads as the largest it gives, so that a count which grew past it loses as little as it can; one
/// below the negative of that is none.
template <class T>
std::optional<T> storedAs(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean())
            return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string())
            return value.get<std::string>();
    } else {
        constexpr auto largest = static_cast<double>(largestStored<T>());
        if (value.is_number() && value.get<double>() > largest)
            return largestStored<T>();
        if (value.is_number() && value.get<double>() >= -largest)
            return static_cast<T>(value.get<double>());
    }
    return std::nullopt;
}

/// None unless the value is a list of nothing but `T`.
template <class T>
std::optional<std::vector<T>> storedListOf(const nlohmann::json& value) {
    if (!value.is_array())
        return std::nullopt;
    std::vector<T> list;
    for (const auto& element : value) {
        const auto converted = storedAs<T>(element);
        if (!converted)
            return std::nullopt;
        list.push_back(*converted);
    }
    return list;
}

/// A member of a stored object; null when there is none.
inline const nlohmann::json& storedMember(const nlohmann::json& object, const char* name) {
    static const nlohmann::json none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

/// A member of a stored object; 0, false or empty when it is absent or of another type.
template <class T>
T storedField(const nlohmann::json& object, const char* name) {
    return storedAs<T>(storedMember(object, name)).value_or(T());
}

/// A member that cannot be below 0.
inline int storedCount(const nlohmann::json& object, const char* name) {
    return std::max(storedField<int>(object, name), 0);
}

} // namespace game::utils
