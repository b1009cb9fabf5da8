/*
 * Loads scenes of the art set for the mini-games and picks from them the item pictures that suit a
 * grid. The loaded scenes sit in one list shared by all loaders, while each loader remembers the
 * scene it asked for last and looks that one up. Pictures are available once the load has reported
 * its end.
 */
#include "game/minigames/LevelsLoader.hpp"

#include "game/Root.hpp"
#include "game/screens/play/SceneFiles.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/render/Texture.hpp"

#include <algorithm>

namespace game::minigames {
namespace {

using screens::play::SceneFiles;

constexpr double ratioToleranceIncrement = 0.05;

std::vector<SceneFiles>& levelsLoaded = perGame<std::vector<SceneFiles>>();

bool standsAlone(const vo::SceneEntry& item) {
    return !item.multiLocation && item.type != "background" && item.type != "ghost";
}

} // namespace

void LevelsLoader::loadLevelAssets(int currentLevel, Callback<double> onProgress) {
    currentLevel_ = currentLevel;
    levelsLoaded.emplace_back(currentLevel).load(std::move(onProgress), SceneFiles::Foreground::Skip);
}

void LevelsLoader::unloadAllLevelAssets() {
    for (SceneFiles& files : levelsLoaded)
        files.release();
    levelsLoaded.clear();
}

Texture* LevelsLoader::background() const {
    const auto files = std::ranges::find(levelsLoaded, currentLevel_, &SceneFiles::scene);
    return files == levelsLoaded.end() ? nullptr : files->background();
}

bool LevelsLoader::hasScene() const {
    return background() && !candidates().empty();
}

std::vector<Ref<Texture>> LevelsLoader::candidates() const {
    const auto* atlas = Root::assets->getTextureAtlas(vo::SceneData::atlasName(currentLevel_));
    std::vector<Ref<Texture>> pictures;
    for (const vo::SceneEntry& item : vo::SceneData::itemsOf(currentLevel_)) {
        Texture* picture = atlas && standsAlone(item) ? atlas->getTexture(item.name) : nullptr;
        // Leaves out names that the atlas lacks, and empty pictures, whose height would be a
        // divisor in parseItems.
        if (picture && picture->height() > 0)
            pictures.emplace_back(picture);
    }
    return pictures;
}

std::vector<Ref<Texture>> LevelsLoader::parseItems(int minItemsPerGrid) {
    const auto outsideWindow = [this](const Texture* picture) {
        const double ratio = picture->width() / picture->height();
        return ratio <= hRatio || ratio >= vRatio;
    };
    std::vector<Ref<Texture>> pictures = candidates();
    // So many pictures may stay outside the window. With fewer pictures than wanted this is 0, and
    // the window grows until it takes them all.
    const auto toSpare = std::max<std::ptrdiff_t>(std::ssize(pictures) - minItemsPerGrid, 0);
    // With 5 pictures, 4 wanted and ratios of 1.32 and 2 outside, one is to spare: three rounds
    // widen the window to 0.65 and 1.35, which lets the 1.32 in.
    while (std::ranges::count_if(pictures, outsideWindow) > toSpare) {
        hRatio -= ratioToleranceIncrement;
        vRatio += ratioToleranceIncrement;
    }
    std::erase_if(pictures, outsideWindow);
    return pictures;
}

} // namespace game::minigames
