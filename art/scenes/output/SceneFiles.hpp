#pragma once

#include "art/scenes/output/Scene.hpp"

#include <filesystem>

namespace art::scenes {

/// Writes a scene into a folder under names that hold no scene number, so that it can take any position in a set.
/// Throws when the scene is not fair.
void writeScene(const Scene& scene, const std::filesystem::path& folder);

/// The background that `writeScene` wrote, with its foreground and without its items.
Image readPainting(const std::filesystem::path& folder);

/// A folder that `writeScene` wrote, and the story that goes with it.
struct WrittenScene {
    std::filesystem::path folder;
    std::string story;
};

/// Numbers the scenes and lays them out as the game reads an art set, with scene data, stories and thumbnails.
void assembleSet(const std::vector<WrittenScene>& scenes, const std::filesystem::path& setFolder);

} // namespace art::scenes
