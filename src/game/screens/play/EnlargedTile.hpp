#pragma once

#include "game/ui/panel/GuessItem.hpp"

namespace game::screens::play {

/// A large copy of one tile, which rises from behind the panel to stand above that tile.
class EnlargedTile : public Sprite {
public:
    using GuessItem = ui::panel::GuessItem;

    /// `ui_rect` is the panel's.
    explicit EnlargedTile(const Rect& ui_rect);

    /// Opens a tile's copy, or closes it if it is open.
    void toggle(GuessItem* tile);
    /// Opens one of the tiles, not the open one if there is a choice, and gives the middle of its top on the stage.
    std::optional<Point> openAnother(std::vector<Ref<GuessItem>> tiles);
    void slideAway();
    void hide();

private:
    void open(GuessItem* tile);

    Rect panel_;
    Weak<GuessItem> oldGuessItemClicked;
};

} // namespace game::screens::play
