/*
 * Searches, filters, compares and copies lists by what their elements contain. The index searches
 * share `detail::findFrom`, which walks in either direction and leaves the comparison to
 * `detail::matches`. The record filters share `detail::itemsWhere` and `detail::sharedKeys`, and
 * the versions for a single item take the first of the filtered list. Element types are told apart
 * at compile time. The filters return new lists and leave the one passed in as it was.
 */
#pragma once

#include "game/utils/ArrayUtils.hpp"

#include <map>
#include <memory>
#include <string>

/// The operations of `ArrayUtils` that look inside the elements.
namespace game::utils::ArrayUtils {

/// An item with named values.
template <class Value>
using Record = std::map<std::string, Value>;

namespace detail {

template <class T>
constexpr bool isVector = false;
template <class T>
constexpr bool isVector<std::vector<T>> = true;

template <class T, class Test>
std::vector<T> itemsWhere(std::vector<T> items, Test test) {
    // Works on the copy received by value and keeps the order of the items that remain.
    std::erase_if(items, std::not_fn(test));
    return items;
}

/// How many of `keyValues` the item shares.
template <class V>
std::size_t sharedKeys(const Record<V>& item, const Record<V>& keyValues) {
    // An item without the key does not count, and the check with `contains` keeps `at` from
    // throwing.
    return std::ranges::count_if(keyValues, [&](const auto& wanted) {
        return item.contains(wanted.first) && item.at(wanted.first) == wanted.second;
    });
}

template <class T, class Wanted>
bool matches(const T& element, const Wanted& wanted, bool partial) {
    // Chosen when the element reads as text and can be searched for `wanted`. An empty `wanted` is
    // found in any text, so with `partial` it matches each one.
    if constexpr (requires { std::string_view(element).find(wanted); }) {
        if (partial)
            return std::string_view(element).find(wanted) != std::string_view::npos;
    } else if constexpr (isVector<T> && requires { element.front() == wanted; }) {
        if (partial)
            return contains(element, wanted) > 0;
    }
    // Also reached by texts and lists when `partial` is off. Types that cannot be compared simply
    // do not match, instead of failing to compile.
    if constexpr (requires { element == wanted; })
        return element == wanted;
    else
        return false;
}

template <class T, class Wanted>
int findFrom(const std::vector<T>& array, const Wanted& wanted, bool partial, int start, int step) {
    // Checking both bounds serves both directions, and a start outside the list gives -1. An empty
    // list searched backwards starts at -1 and ends at once.
    for (int i = start; i >= 0 && i < std::ssize(array); i += step)
        if (matches(array[i], wanted, partial))
            return i;
    return -1;
}

} // namespace detail

/// With `partial`, a text or a list matches if it holds `oElement`.
template <class T, class Wanted>
int findMatchIndex(const std::vector<T>& aArray, const Wanted& oElement, bool partial, int start = 0) {
    return detail::findFrom(aArray, oElement, partial, std::max(start, 0), 1);
}

// The type of the third argument picks the overload: `true` asks for partial matches, while 1
// starts the search at index 1.
template <class T, class Wanted>
int findMatchIndex(const std::vector<T>& aArray, const Wanted& oElement, int start = 0) {
    return findMatchIndex(aArray, oElement, false, start);
}

template <class T, class Wanted>
int findLastMatchIndex(const std::vector<T>& aArray, const Wanted& oElement, bool partial,
                       int start = std::numeric_limits<int>::max()) {
    // The default start is cut down to the last index. In {a, b, a}, a search for a finds 2, and
    // with a start of 1 it finds 0.
    return detail::findFrom(aArray, oElement, partial, std::min(start, static_cast<int>(aArray.size()) - 1), -1);
}

template <class T, class Wanted>
int findLastMatchIndex(const std::vector<T>& aArray, const Wanted& oElement,
                       int start = std::numeric_limits<int>::max()) {
    return findLastMatchIndex(aArray, oElement, false, start);
}

/// With `bRecursive`, `bNotOrdered` holds for nested lists too.
template <class T>
bool equals(const std::vector<T>& aArrayA, const std::vector<T>& aArrayB, bool bNotOrdered = false,
            bool bRecursive = false) {
    const auto same = [&](const T& a, const T& b) {
        // With `bNotOrdered` alone, nested lists must still agree in order: {{1, 2}, {3}} equals
        // {{3}, {1, 2}} but not {{3}, {2, 1}}, which takes `bRecursive` as well.
        if constexpr (detail::isVector<T>)
            return equals(a, b, bNotOrdered && bRecursive, bRecursive);
        else
            return a == b;
    };
    // Repeats count in either order mode: {1, 1, 2} is not a permutation of {1, 2, 2}.
    return bNotOrdered ? std::is_permutation(aArrayA.begin(), aArrayA.end(), aArrayB.begin(), aArrayB.end(), same)
                       : std::ranges::equal(aArrayA, aArrayB, same);
}

/// A deep copy: it follows lists, records and shared pointers, and copies anything else as it copies itself.
template <class T>
T clone(T source) {
    if constexpr (detail::isVector<T>) {
        // `auto&&` and the explicit element type let this work for `std::vector<bool>` too, whose
        // elements are proxies and not references.
        for (auto&& element : source)
            element = clone<typename T::value_type>(element);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : source)
            entry.second = clone(entry.second);
    } else if constexpr (requires { typename T::weak_type; }) {
        // A null pointer stays null. Two pointers to one object end up with a copy each, and
        // pointers that form a ring would recurse without end.
        if (source)
            source = std::make_shared<typename T::element_type>(clone(*source));
    }
    return source;
}

template <class V>
std::vector<Record<V>> getItemsByKeys(const std::vector<Record<V>>& inArray, const Record<V>& keyValues) {
    // Each wanted pair has to be there. Empty `keyValues` therefore select every item, whereas
    // `getItemsByAnyKey` then selects none.
    return detail::itemsWhere(
        inArray, [&](const auto& item) { return detail::sharedKeys(item, keyValues) == keyValues.size(); });
}

template <class V>
std::vector<Record<V>> getItemsByAnyKey(const std::vector<Record<V>>& inArray, const Record<V>& keyValues) {
    return detail::itemsWhere(inArray, [&](const auto& item) { return detail::sharedKeys(item, keyValues) > 0; });
}

// `type_identity_t` leaves the value type to be deduced from the list alone, so a string literal
// can be passed where the records hold `std::string`.
template <class V>
std::vector<Record<V>> getItemsByKey(const std::vector<Record<V>>& inArray, const std::string& key,
                                     const std::type_identity_t<V>& match) {
    return getItemsByKeys(inArray, {{key, match}});
}

/// The pointers whose object is a `Type`, or of a class derived from it.
template <class Type, class Pointer>
std::vector<Pointer> getItemsByType(const std::vector<Pointer>& inArray) {
    // Null pointers are dropped before the cast looks at the object, which must be of a
    // polymorphic type.
    return detail::itemsWhere(inArray, [](const Pointer& item) { return item && dynamic_cast<const Type*>(&*item); });
}

template <class V>
std::optional<Record<V>> getItemByKeys(const std::vector<Record<V>>& inArray, const Record<V>& keyValues) {
    // Filters the whole list before taking the first item; the result is empty if nothing matches.
    return firstOf(getItemsByKeys(inArray, keyValues));
}

template <class V>
std::optional<Record<V>> getItemByAnyKey(const std::vector<Record<V>>& inArray, const Record<V>& keyValues) {
    return firstOf(getItemsByAnyKey(inArray, keyValues));
}

template <class V>
std::optional<Record<V>> getItemByKey(const std::vector<Record<V>>& inArray, const std::string& key,
                                      const std::type_identity_t<V>& match) {
    return firstOf(getItemsByKey(inArray, key, match));
}

template <class Type, class Pointer>
Pointer getItemByType(const std::vector<Pointer>& inArray) {
    // Gives a null pointer when no item is of the type.
    return firstOf(getItemsByType<Type>(inArray)).value_or(nullptr);
}

template <class V>
std::vector<V> getValuesByKey(const std::vector<Record<V>>& inArray, const std::string& key) {
    std::vector<V> values;
    // Items without the key are left out, so positions need not line up with the input: for "a",
    // {a: 1}, {b: 2}, {a: 3} gives 1 and 3.
    for (const Record<V>& item : inArray)
        if (item.contains(key))
            values.push_back(item.at(key));
    return values;
}

} // namespace game::utils::ArrayUtils
