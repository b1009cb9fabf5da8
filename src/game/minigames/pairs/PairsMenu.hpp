#pragma once

#include "game/overlays/Overlay.hpp"

#include <span>

namespace game::minigames::pairs {

/// Base of the game's two menus: large buttons without a panel, which swing in from the sides and out again before
/// the choice, or `onBack`, is reported. Its owner removes it.
class PairsMenu : public overlays::Overlay {
public:
    /// Gets the id of the choice.
    using OnChosen = Callback<const std::string&>;

    struct Choice {
        const char* id;
        const char* icon;
        const char* heading;
        const char* paragraph;
        /// -1 to come from the left, 1 from the right.
        int side;
    };

protected:
    /// The buttons are `step` design pixels and two margins apart.
    PairsMenu(std::span<const Choice> choices, double step, OnChosen onChosen);

    virtual void choose(const std::string& id);
    void close() override;
    void offset3DTransformClip() override;
    void onReverseAnimComplete() override;

private:
    void report();

    OnChosen onChosen_;
    std::string chosenId_;
};

} // namespace game::minigames::pairs
