#pragma once

#include "game/Prelude.hpp"

namespace game::utils {
class Map3DLoader;
}

namespace game::screens::play {

class Scene;

/// The reward for a won level: the scene without its items, in depth that follows the tilt of the device.
class TiltPreview : public Owner {
public:
    /// `backdrop` lies behind the scene, and is hidden meanwhile.
    TiltPreview(Scene& scene, int sceneNumber, Node& backdrop);

    /// Starts to load the depth map shortly. Asked again, it does nothing.
    void prepare();
    /// Calls back when the player has seen enough.
    void show3DImage(Callback<> onDone);
    void clean();

private:
    void addDepth();
    void end3Dpreview();

    Scene& scene_;
    int sceneNumber_;
    Node& backdrop_;
    Ref<utils::Map3DLoader> mapLoader;
    Weak<Node> panel_;
    Callback<> onDone_;
    bool prepared_ = false;
    bool showing_ = false;
};

} // namespace game::screens::play
