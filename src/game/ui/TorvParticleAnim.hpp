#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace runtime::display {
class ParticleSystem;
}

namespace game::ui {

/// A ready-made particle effect. Each `render` call starts it, and it emits until `stop` or `clean`.
class TorvParticleAnim : public Sprite {
public:
    static constexpr const char* DAILY_RETURN_BONUS = "DAILY_RETURN_BONUS";
    static constexpr const char* CHARM_ANIM = "CHARM_ANIM";
    static constexpr const char* TICKET_FOUND = "TICKET_FOUND";
    static constexpr const char* BET_ANIM = "BET_ANIM";

    Ref<runtime::display::ParticleSystem> ps;

    /// Adds itself to `container`. Throws `std::invalid_argument` for an unknown preset.
    TorvParticleAnim(Sprite* container, std::string_view psType);

    /// A ring about the centre of `rect`.
    void renderDayDigit(const Rect& rect, bool defaultMaxRadius = true);
    void renderBet(const Rect& rect);
    /// Sparkles a picture's width to either side of its left edge, for the caller to mask.
    void renderParticles(const Node* clickedItem);
    void renderCharm(const Rect& rect);

    /// Clears the particles at once.
    void stop();
    /// Stops for good. The empty sprite stays in its container.
    void clean();
};

} // namespace game::ui
