/*
 * Queues the pictures of one scene with the shared asset manager, looks the background up by its
 * name, and takes the pictures out again. `load` notes what still has that name beforehand,
 * `background` compares against the note, and `release` undoes a load once.
 */
#include "game/screens/play/SceneFiles.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/SetLayout.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/render/Texture.hpp"

namespace game::screens::play {

using namespace vo::SceneData;

void SceneFiles::load(Callback<double> onProgress, Foreground wanted) {
    AssetManager* assets = Root::assets;
    assets->removeTexture(backgroundName(scene_));
    // Whatever still answers to the name after the removal is noted here; `background` gives null
    // for as long as the lookup finds this same texture.
    thumbnail_ = pictureByName();

    const std::filesystem::path& folder = Engine::inst->gameFolder;
    const bundles::SetLayout::ScenePaths files = bundles::SetLayout::pathsOf(scene_);
    for (const std::filesystem::path& file : files.always())
        assets->enqueue(folder / file);
    std::error_code unreadable;
    // With the error code, a failed check counts as a missing file instead of throwing.
    if (wanted == Foreground::Load && exists(folder / files.foreground, unreadable))
        assets->enqueue(folder / files.foreground);
    loading_ = assets->loadQueue(std::move(onProgress));
    requested_ = true;
}

Texture* SceneFiles::pictureByName() const {
    const std::string name = backgroundName(scene_);
    return Root::assets->hasTexture(name) ? Root::assets->getTexture(name) : nullptr;
}

Texture* SceneFiles::background() const {
    Texture* picture = pictureByName();
    return picture == thumbnail_ ? nullptr : picture;
}

void SceneFiles::release() {
    // The names are shared, so without a load since the last release nothing may be removed.
    if (!std::exchange(requested_, false))
        return;
    loading_.cancel();
    Root::assets->removeTexture(foregroundName(scene_));
    Root::assets->removeTextureAtlas(atlasName(scene_));
    Root::assets->removeTexture(backgroundName(scene_));
}

} // namespace game::screens::play
