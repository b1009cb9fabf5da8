#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art::bake {

/// The given code, the baker's headers that it includes however indirectly, and the source file beside each of those.
/// All paths are relative to the project's root.
std::vector<std::string> codeReachedFrom(const std::filesystem::path& projectRoot, std::vector<std::string> files);

} // namespace art::bake
