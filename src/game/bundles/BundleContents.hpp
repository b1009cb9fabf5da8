#pragma once

#include <filesystem>
#include <string>

namespace game::bundles {

/// The first file that the art set in `folder` needs and lacks, by its path in the folder; empty when it has them
/// all. These are what a switch and a level load: the start-up picture, the scene data with at least one scene, and
/// for each scene its background, its items, its foreground when the scene data gives it one, and its thumbnail.
/// Only the scene data and the thumbnails' descriptions are read; of the rest it looks only whether they are there.
std::string missingFileOf(const std::filesystem::path& folder);

} // namespace game::bundles
