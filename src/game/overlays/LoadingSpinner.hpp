#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::ui {
class TorvParticleAnim;
}

namespace game::overlays {

/// Covers the screen with a ring of sparks round a pulsing text, until it is removed. It swallows the back key.
class LoadingSpinner : public Overlay {
public:
    explicit LoadingSpinner(const std::optional<std::string>& wait_str = {});

private:
    void addRing();
    void addText(const std::string& text);
    /// Stops every tween of the application.
    void cleanUp() override;

    Ref<ui::TorvParticleAnim> ps;
};

} // namespace game::overlays
