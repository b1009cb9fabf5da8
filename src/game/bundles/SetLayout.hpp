#pragma once

#include "game/bundles/SetFiles.hpp"

#include <array>
#include <filesystem>

namespace game::bundles {

/// Where an art set keeps its files, by their paths in the set's folder. What loads them and the check of a
/// downloaded set both take the paths from here, so that the two cannot disagree.
namespace SetLayout {

/// The picture behind the menus, decoded when the game switches to the set.
constexpr const char* startupPicture = SetFiles::startupPicture;
/// Loaded whole with the set: the scene data, the story, the scenes' thumbnails and the menu music.
constexpr const char* dataFolder = SetFiles::dataFolder;
constexpr const char* sceneData = SetFiles::sceneData;

/// The files of one scene, named as the asset manager keeps them (`vo::SceneData`).
struct ScenePaths {
    std::filesystem::path background;
    std::filesystem::path itemSheet;
    /// Where the items lie in the sheet: its atlas description.
    std::filesystem::path itemPlaces;
    /// Only a scene whose data gives it a foreground has one.
    std::filesystem::path foreground;

    /// What every level of the scene loads.
    std::array<std::filesystem::path, 3> always() const { return {background, itemSheet, itemPlaces}; }
};

ScenePaths pathsOf(int scene);

} // namespace SetLayout
} // namespace game::bundles
