#pragma once

#include "art/bake/Baker.hpp"

namespace art::archives {

/// The ids of the art sets that are downloaded, in the order of the chooser.
std::vector<std::string> downloadableSets();

/// Bakes one of them and packs it as "<id>.zip" in `folder`, which it gives. The archive appears whole or not at all.
std::filesystem::path bakeArchive(const std::string& id, const std::filesystem::path& folder,
                                  const bake::Options& options);

} // namespace art::archives
