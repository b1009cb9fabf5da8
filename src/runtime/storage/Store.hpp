#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace runtime::storage {

using Json = nlohmann::json;

/// A handle to a named persistent store of the current `Stores`: JSON values under text keys. A store comes to exist
/// with its first member. Every change is on disk when the call returns, unless a `Transaction` is open.
class Store {
public:
    explicit Store(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const;

    /// Null when there is no such member.
    Json get(const std::string& key) const;
    /// Null removes the member.
    void set(const std::string& key, const Json& value);

    /// The text that `set` stores for a value. Texts of values joined by commas in brackets are that of their array.
    static std::string textOf(const Json& value);
    /// The member as it is stored, or an empty text. Comparing it costs far less than `get`.
    const std::string& text(const std::string& key) const;
    /// Stores a text that `textOf` has made, or that is made of such texts as an array.
    void setText(const std::string& key, std::string text);
    void remove(const std::string& key);
    void clear();

    /// Removes the member, and with it every trace that earlier values have left in the files.
    void scrub(const std::string& key);

    /// The whole store as a JSON object.
    Json dump() const;

private:
    std::string name_;
};

} // namespace runtime::storage
