/*
 * Keeps the tiles of the panel in two records: a list of those still to find, which gives the
 * order for the intro and for closing ranks, and a map by name for lookups. Each deal clears both
 * and fills them again through addTile. A found tile leaves the list at once but stays in the map
 * until the next clear, so lookups also check alreadyFound.
 */
#include "game/ui/panel/TileStrip.hpp"

#include "game/Root.hpp"
#include "game/ui/PopFX.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui::panel {
namespace {

constexpr std::array lookDelays = {0.2, 0.5, 0.8};
/// A longer row flashes once, from its fourth pop on. A shorter one flashes anew at every step.
constexpr int longestShortRow = 5;
constexpr int popsBeforeFlash = 3;
constexpr double flashDelay = 0.02;

void pop(GuessItem* tile) {
    PopFX::play(tile, 0.6, {}, false);
}

} // namespace

TileStrip::TileStrip(const PanelLayout& layout, std::string gameMode, Callback<GuessItem*> onTileTapped)
    : layout_(layout), gameMode_(std::move(gameMode)), onTileTapped_(std::move(onTileTapped)) {}

GuessItem* TileStrip::tileFor(const std::string& name) const {
    const auto asked = items2guessByName.find(name);
    return asked == items2guessByName.end() || asked->second->alreadyFound ? nullptr : asked->second.get();
}

void TileStrip::found(GuessItem* tile) {
    tile->found();
    std::erase(items2guess, tile);
}

void TileStrip::dealRow(Items items, bool shown) {
    clear();
    // The place comes from the number of tiles added so far, so an item without a picture leaves
    // no gap.
    for (SceneItem* item : items)
        if (!item->missingTexture())
            addTile(item, getGameMode(), layout_.dealtX(numChildren()), {this, &TileStrip::animateToPosition})
                ->setAlpha(shown ? 1 : 0);
}

void TileStrip::dealBonusScreen(Items items, int places) {
    clear();
    // Places are spread by the number asked for, not by the tiles dealt: at a width of 600 with 3
    // places they are centred on 150, 300 and 450.
    for (SceneItem* item : items)
        if (!item->missingTexture())
            addTile(item, getGameMode(), layout_.spreadX(numChildren(), places));
}

void TileStrip::dealLooks(SceneItem* item) {
    clear();
    const int quarter = (layout_.wid - 2 * layout_.offset) / 4;
    for (int index = 0; index < std::ssize(GuessItem::looks); ++index) {
        GuessItem* tile = addTile(item, GuessItem::looks[index], quarter * (index + 1));
        tile->setAlpha(0);
        // These pops are tied to their tile and not to intro_, so stopIntro does not end them.
        startTimeout(lookDelays[index], {tile, [tile] { pop(tile); }});
    }
}

void TileStrip::clear() {
    // The steps of the intro hold plain pointers to the tiles, so they must end before the tiles
    // are let go.
    stopIntro();
    removeChildren(true);
    items2guess.clear();
    items2guessByName.clear();
}

GuessItem* TileStrip::addTile(SceneItem* item, const std::string& look, int x, Callback<> onGone) {
    const auto tile = add<GuessItem>(item, layout_.itemSize, look, onTileTapped_, std::move(onGone));
    tile->setPosition(x, layout_.tileY());
    items2guess.push_back(tile);
    // A repeated name replaces the earlier entry, so after dealLooks the map holds the last look,
    // the text.
    items2guessByName[item->name] = tile;
    return tile;
}

std::string TileStrip::getGameMode() const {
    if (gameMode_ != Root::GAME_MODE_RANDOM)
        return gameMode_;
    // Drawn anew for each tile, so a random row can mix the looks.
    return GuessItem::looks[utils::ArrayUtils::randomIndex(GuessItem::looks.size())];
}

// With 4 tiles and a step of 0.2 seconds, the pops come at 0, 0.2, 0.4 and 0.6, and onPopped
// follows at 0.8. An empty row calls it at once.
void TileStrip::playIntro(double stepSeconds, Callback<> onPopped) {
    const int count = static_cast<int>(items2guess.size());
    if (count == 0)
        return onPopped();

    pop(items2guess.back());
    for (int step = 1; step < count; ++step)
        startTimeout(step * stepSeconds, {&intro_, [tile = items2guess[count - 1 - step].get()] { pop(tile); }});
    startTimeout(count * stepSeconds, {&intro_, [onPopped] { onPopped(); }});

    // With 4 tiles this starts five runs of flashes, one per step from 0 to 4. With 7 there is a
    // single run, from step 3, and its last flashes come after onPopped.
    for (int step = 0; step <= count; ++step)
        if (count <= longestShortRow || step == popsBeforeFlash)
            flashFrom(step * stepSeconds + flashDelay, stepSeconds);
}

void TileStrip::flashFrom(double seconds, double stepSeconds) {
    for (auto tile = items2guess.rbegin(); tile != items2guess.rend(); ++tile, seconds += stepSeconds)
        startTimeout(seconds, {&intro_, [tile = tile->get()] { tile->flash(); }});
}

void TileStrip::resetIntro() {
    stopIntro();
    for (GuessItem* tile : items2guess) {
        // Tweens stop before the values are set, or a pop under way would overwrite them.
        stopTweensOf(tile);
        tile->stopFlash();
        tile->setScale(1);
        tile->setAlpha(1);
    }
}

// Runs when a found tile of the level's row has gone. Places follow the order in items2guess,
// which no longer holds that tile.
void TileStrip::animateToPosition() {
    const int count = static_cast<int>(items2guess.size());
    for (int index = 0; index < count; ++index)
        tweenTo(items2guess[index], 0.5).x(layout_.closedX(index, count)).ease(Ease::BackOut);
}

} // namespace game::ui::panel
