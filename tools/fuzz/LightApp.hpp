#pragma once

#include "tests/support/AppFolder.hpp"

namespace tools::fuzz {

/// A copy of the application folder at `place` that starts far sooner: its sounds are silent, its start-up pictures
/// tiny, and its atlases blank and coarse, with every region its true size.
support::AppFolder makeLightApp(const std::filesystem::path& place);

} // namespace tools::fuzz
