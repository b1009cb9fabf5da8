#pragma once

#include "game/Prelude.hpp"
#include "runtime/core/Handle.hpp"

namespace game::screens::play {

/// The pictures of one scene in the shared asset manager, from their loading to their release.
class SceneFiles {
public:
    enum class Foreground { Load, Skip };

    explicit SceneFiles(int scene) : scene_(scene) {}

    int scene() const { return scene_; }

    void load(Callback<double> onProgress, Foreground wanted = Foreground::Load);
    /// Null until it has loaded, and when it could not be.
    Texture* background() const;
    /// Also ends a load that is under way.
    void release();

private:
    Texture* pictureByName() const;

    int scene_;
    /// What has the background's name while the background is not there.
    Ref<Texture> thumbnail_;
    Handle loading_;
    bool requested_ = false;
};

} // namespace game::screens::play
