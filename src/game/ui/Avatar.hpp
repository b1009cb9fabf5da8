#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime::display {
class ParticleSystem;
}

namespace game::ui {

/// One cell of the avatar choice.
class Avatar : public Sprite {
public:
    static std::string textureName(int idx) { return "avatar_" + std::to_string(idx); }

    /// `ps` is a sibling that all the cells share for their unlock.
    Avatar(int avatarIndex, int size, Callback<Avatar&> onSelected, bool startsLocked, ParticleSystem* ps);

    /// The picture and its cover implode, and the picture comes back with a flash.
    void unlock();

    int idx;
    bool locked;

private:
    Ref<Image> addPicture(const std::string& name);
    void growBack();

    int size_;
    Weak<ParticleSystem> ps_;
    Ref<Image> picture_;
    Ref<Image> lockCover_;
    Ref<Node> coin_;
};

} // namespace game::ui
