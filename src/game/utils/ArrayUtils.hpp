#pragma once

#include "runtime/core/Random.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

namespace game::utils {

/// Operations on vectors. A search that finds nothing gives -1 or an empty optional. Searches by key, by type and by
/// part, and deep copies and comparisons, are in ArrayQueries.hpp.
namespace ArrayUtils {

/// Uniform from 0 to `count` - 1.
inline std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(runtime::core::random() * static_cast<double>(count));
}

template <class T>
void switchElements(std::vector<T>& aArray, std::size_t nIndexA, std::size_t nIndexB) {
    std::swap(aArray.at(nIndexA), aArray.at(nIndexB));
}

/// The same elements in a random order, each order as likely as any other.
template <class T>
[[nodiscard]] std::vector<T> randomize(std::vector<T> inArray) {
    for (std::size_t count = inArray.size(); count > 1; --count)
        switchElements(inArray, count - 1, randomIndex(count));
    return inArray;
}

/// A random order in which no element keeps its place (Sattolo's algorithm).
template <class T>
[[nodiscard]] std::vector<T> shuffle(std::vector<T> array) {
    for (std::size_t count = array.size(); count > 1; --count)
        switchElements(array, count - 1, randomIndex(count - 1));
    return array;
}

template <class T>
std::optional<T> firstOf(const std::vector<T>& items) {
    return items.empty() ? std::nullopt : std::optional<T>(items.front());
}

template <class T>
std::optional<T> random(const std::vector<T>& inArray) {
    return firstOf(randomize(inArray));
}

template <class T>
std::vector<T> getRandomElements(const std::vector<T>& ar, std::size_t itemNum) {
    if (ar.size() < itemNum)
        throw std::invalid_argument("Array.length is fewer than itemNum");
    std::vector<T> taken = randomize(ar);
    taken.erase(taken.begin() + itemNum, taken.end());
    return taken;
}

/// How often `item` occurs.
template <class T, class Item>
unsigned contains(const std::vector<T>& inArray, const Item& item) {
    return static_cast<unsigned>(std::count(inArray.begin(), inArray.end(), item));
}

template <class T>
bool containsAll(const std::vector<T>& inArray, const std::vector<T>& items) {
    return std::ranges::all_of(items, [&](const T& item) { return contains(inArray, item) > 0; });
}

template <class T>
bool containsAny(const std::vector<T>& inArray, const std::vector<T>& items) {
    return std::ranges::any_of(items, [&](const T& item) { return contains(inArray, item) > 0; });
}

/// Returns how many were removed. `item` is taken by value because it may be one of them.
template <class T, class Item>
unsigned removeItem(std::vector<T>& tarArray, Item item) {
    return static_cast<unsigned>(std::erase(tarArray, item));
}

/// These two return whether anything was removed.
template <class T>
bool removeItems(std::vector<T>& tarArray, std::vector<T> items) {
    return std::erase_if(tarArray, [&](const T& element) { return contains(items, element) > 0; }) > 0;
}

template <class T>
bool retainItems(std::vector<T>& tarArray, std::vector<T> items) {
    return std::erase_if(tarArray, [&](const T& element) { return contains(items, element) == 0; }) > 0;
}

template <class T>
[[nodiscard]] std::vector<T> removeDuplicates(const std::vector<T>& inArray) {
    std::vector<T> kept;
    for (const T& element : inArray)
        if (contains(kept, element) == 0)
            kept.push_back(element);
    return kept;
}

/// An index past the end appends. Returns whether there was anything to add.
template <class T>
bool addItemsAt(std::vector<T>& tarArray, std::vector<T> items, std::size_t index = std::numeric_limits<int>::max()) {
    tarArray.insert(tarArray.begin() + std::min(index, tarArray.size()), items.begin(), items.end());
    return !items.empty();
}

template <class T>
int getIndexOfDifference(const std::vector<T>& first, const std::vector<T>& second, std::size_t fromIndex = 0) {
    for (std::size_t i = fromIndex; i < first.size(); ++i)
        if (i >= second.size() || first[i] != second[i])
            return static_cast<int>(i);
    return -1;
}

template <class T>
std::optional<T> max(const std::vector<T>& aArray) {
    return aArray.empty() ? std::nullopt : std::optional<T>(std::ranges::max(aArray));
}

template <class T>
std::optional<T> min(const std::vector<T>& aArray) {
    return aArray.empty() ? std::nullopt : std::optional<T>(std::ranges::min(aArray));
}

template <class T>
std::optional<T> getHighestValue(const std::vector<T>& inArray) {
    return max(inArray);
}

template <class T>
std::optional<T> getLowestValue(const std::vector<T>& inArray) {
    return min(inArray);
}

template <class T>
double sum(const std::vector<T>& inArray) {
    return std::accumulate(inArray.rbegin(), inArray.rend(), 0.0);
}

template <class T>
double average(const std::vector<T>& inArray) {
    return inArray.empty() ? 0 : sum(inArray) / static_cast<double>(inArray.size());
}

} // namespace ArrayUtils
} // namespace game::utils
