#pragma once

#include "game/ui/panel/GuessItem.hpp"
#include "game/ui/panel/PanelLayout.hpp"

#include <map>
#include <span>

namespace game::ui::panel {

/// The tiles of the item panel, as they are dealt, popped in and taken away.
class TileStrip : public Sprite {
public:
    using Items = std::span<const Ref<SceneItem>>;

    TileStrip(const PanelLayout& layout, std::string gameMode, Callback<GuessItem*> onTileTapped);

    /// The tiles that are still to find, from the left.
    std::vector<Ref<GuessItem>> items2guess;

    /// The tile that still asks for an item of that name, or null.
    GuessItem* tileFor(const std::string& name) const;
    /// Starts a tile's found animation and strikes it off.
    void found(GuessItem* tile);

    /// Each of these replaces what the strip shows, and passes over items without a picture.
    /// The level's row, which closes ranks as its tiles leave:
    void dealRow(Items items, bool shown);
    /// A screen of the bonus round that has so many places:
    void dealBonusScreen(Items items, int places);
    /// One item in all three looks:
    void dealLooks(SceneItem* item);
    void clear();

    /// Pops the tiles in from the right, with a flash running after them.
    void playIntro(double stepSeconds, Callback<> onPopped);
    void stopIntro() { intro_.endOwned(); }
    /// Shows every tile at once, as the intro would have left it.
    void resetIntro();

private:
    GuessItem* addTile(SceneItem* item, const std::string& look, int x, Callback<> onGone = {});
    std::string getGameMode() const;
    void flashFrom(double seconds, double stepSeconds);
    void animateToPosition();

    PanelLayout layout_;
    std::string gameMode_;
    Callback<GuessItem*> onTileTapped_;
    std::map<std::string, Ref<GuessItem>> items2guessByName;
    /// Owns the steps of the intro that are still to come.
    Owner intro_;
};

} // namespace game::ui::panel
