#pragma once

#include "tools/fuzz/Target.hpp"

#include <cstdint>
#include <filesystem>

namespace tools::fuzz {

struct Search {
    std::uint64_t seed;
    /// It ends at whichever of these two comes first.
    std::uint64_t runs;
    std::uint64_t seconds;
    /// Gets the input that finds something.
    std::filesystem::path folder;
};

/// Runs the target on its samples, and then on mutations of them. A finding ends the program with a failure.
void search(Target& target, const Search& limits);

} // namespace tools::fuzz
