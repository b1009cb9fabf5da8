#pragma once

#include "game/bundles/SetFiles.hpp"

#include <array>
#include <filesystem>

namespace game::bundles {

/// Where an art set keeps the files of each scene, by their paths in the set's folder, named in `SetFiles`. What loads
/// them and the check of a downloaded set both take the paths from here, so that the two cannot disagree.
namespace SetLayout {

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
