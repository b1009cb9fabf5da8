#pragma once

#include "runtime/core/Service.hpp"

#include <map>
#include <string>
#include <string_view>

namespace runtime::core {

/// Addresses, ids and canned credentials: the flat object in settings.json with the `--set` options on top.
class Settings : public Service<Settings> {
public:
    /// Empty when there is no such setting.
    std::string get(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second;
    }

    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace runtime::core
