#pragma once

#include <filesystem>

namespace tools::tour {

/// Lays some pictures of a whole tour, and some scenes of the application folder, side by side in small JPEGs.
void makeBrochure(const std::filesystem::path& pictures, const std::filesystem::path& app,
                  const std::filesystem::path& out);

} // namespace tools::tour
