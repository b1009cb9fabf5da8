/*
 * Turns JSON values into text and back for `Stores`, which holds the members. A handle keeps only
 * a name, so handles of the same name see the same data. Every change ends in `Stores::change`.
 */
#include "runtime/storage/Store.hpp"

#include "runtime/storage/Stores.hpp"
#include "runtime/storage/Transaction.hpp"

#include <nlohmann/json.hpp>

namespace runtime::storage {

bool Store::empty() const {
    return Stores::current().members(name_).empty();
}

Json Store::get(const std::string& key) const {
    const Stores::Members& members = Stores::current().members(name_);
    const auto found = members.find(key);
    return found == members.end() ? Json() : Json::parse(found->second);
}

void Store::set(const std::string& key, const Json& value) {
    if (value.is_null())
        remove(key);
    else
        setText(key, textOf(value));
}

std::string Store::textOf(const Json& value) {
    // Invalid UTF-8 is replaced, where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& Store::text(const std::string& key) const {
    // Static, because a reference to it is returned.
    static const std::string none;
    const Stores::Members& members = Stores::current().members(name_);
    const auto found = members.find(key);
    return found == members.end() ? none : found->second;
}

void Store::setText(const std::string& key, std::string text) {
    Stores::current().change(name_, key, std::move(text));
}

void Store::remove(const std::string& key) {
    Stores::current().change(name_, key, std::nullopt);
}

void Store::clear() {
    const Transaction transaction;
    // Walks a copy, as each removal erases from the original.
    for (const auto& member : Stores::Members(Stores::current().members(name_)))
        remove(member.first);
}

void Store::scrub(const std::string& key) {
    const Transaction transaction;
    remove(key);
    // Set while the transaction is open. Otherwise `remove` would flush before the flag stood, and
    // the scrub would wait for a later flush.
    Stores::current().scrubDue_ = true;
}

Json Store::dump() const {
    Json object = Json::object();
    for (const auto& [key, text] : Stores::current().members(name_))
        object[key] = Json::parse(text);
    return object;
}

} // namespace runtime::storage
