#pragma once

#include "tests/support/TemporaryFolder.hpp"
#include "tools/content/Server.hpp"

namespace tools::monkey {

/// What a content server needs to offer one sound art set and one damaged one, and to bake nothing.
class Site {
public:
    Site();

    content::Options serverOptions() const;

private:
    support::TemporaryFolder folder_;
};

} // namespace tools::monkey
