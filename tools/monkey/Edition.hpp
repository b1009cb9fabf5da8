#pragma once

#include "runtime/host/Options.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/content/Server.hpp"

namespace tools::monkey {

/// A device, a configuration and a home, all decided by a seed. Any 20 seeds in a row give every device with coins on
/// and off and the partner edition asked for or not (only Android heeds that); the rest is drawn.
class Edition {
public:
    explicit Edition(std::uint64_t seed);

    runtime::host::Options optionsWith(const content::Server& server) const;
    const std::filesystem::path& home() const { return options_.home; }
    /// As in "iphone, coins, no partner".
    const std::string& name() const { return name_; }

private:
    support::TemporaryFolder folder_;
    runtime::host::Options options_;
    std::string name_;
};

} // namespace tools::monkey
