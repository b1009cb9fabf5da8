#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"

#include <string>
#include <string_view>

namespace runtime::core {

/// Where the debug trace and uncaught errors go.
class Diagnostics : public Service<Diagnostics> {
public:
    Signal<std::string_view> traced;
    /// Carries the message of an exception that left a callback.
    Signal<const std::string&> uncaughtError;
    /// Carries the name of an asset that was asked for and not found.
    Signal<std::string_view> assetMissing;

    int uncaughtErrorCount() const { return uncaughtErrorCount_; }
    void reportUncaught(const std::string& message);

private:
    int uncaughtErrorCount_ = 0;
    bool reporting_ = false;
};

/// Writes a line to the debug trace. Frame thread only.
void trace(std::string_view line);

void noteMissingAsset(std::string_view name);

} // namespace runtime::core
