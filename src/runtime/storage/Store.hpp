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
