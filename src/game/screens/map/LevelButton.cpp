/*
 * Assembles one level's stop from its record and turns taps on the picture into a callback. The
 * constructor first adds the picture, a cave for a bonus level or a framed scene for the others,
 * because the badges, stars and coin are placed by its size. The record's flags then decide on the
 * lock, the touch listener, the stars and the coin. They are read only here, so a button does not
 * follow later changes to its record.
 */
#include "game/screens/map/LevelButton.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/screens/map/LevelStars.hpp"
#include "game/screens/map/MapTextures.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/SpinningCoin.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::screens::map {
namespace {

// Relative to the width of a scene's picture.
constexpr double caveWidth = 1.5;
constexpr double frameWidth = 1.65;

constexpr int iconSize = 30;
constexpr int iconSpacing = 10;
constexpr int coinSize = 48;
/// A touch that travels this many stage pixels is no tap.
constexpr double tapThreshold = 10;

/// From the bottom up.
std::vector<const char*> iconsOf(const vo::LevelVO& record) {
    constexpr std::pair<const char*, const char*> modeIcons[] = {{Root::GAME_MODE_NORMAL, "modes/picture"},
                                                                 {Root::GAME_MODE_TEXT, "modes/word"},
                                                                 {Root::GAME_MODE_SILHOUETTE, "modes/silhouette"},
                                                                 {Root::GAME_MODE_RANDOM, "modes/random"}};
    std::vector<const char*> icons;
    for (const auto& [mode, icon] : modeIcons)
        if (record.playmode == mode)
            icons.push_back(icon);
    // A hard level passes both tests, so a hard word level yields word, timed and challenge in
    // that order.
    if (record.difficulty != Root::DIFFICULTY_EASY)
        icons.push_back("modes/timed");
    if (record.difficulty == Root::DIFFICULTY_HARD)
        icons.push_back("modes/challenge");
    return icons;
}

} // namespace

LevelButton::LevelButton(double width, const MapTile& mapTile, Callback<const MapTile&> callback)
    : mapTile_(mapTile), callback_(std::move(callback)) {
    const vo::LevelVO& record = Root::inst->mapLevels.at(mapTile.level);
    isBonusLevel = record.playmode == Root::GAME_MODE_BONUS;
    if (isBonusLevel)
        addCave(record, width);
    else
        addFramedScene(record, width);
    thumb_->setName("thumb");

    // A locked level that is not yet for sale gets no listener. One that is for sale carries the
    // coin instead of the lock and, if `canPlayAgain` is set, still takes the tap that opens the
    // offer.
    const bool outOfReach = record.locked && !record.canBeUnlocked;
    if (outOfReach && !isBonusLevel)
        addCentredPicture(*this, "thumb_locked", frameWidth * width)->setColor(Config::inst->theme_color_lightest);
    if (!outOfReach && record.canPlayAgain) {
        // A scene's picture will lie beneath this button, which must let the touches through to it.
        setTouchable(isBonusLevel);
        listenForTouches(thumb_, {this, &LevelButton::onTouch});
    }
    if (!record.locked && !isBonusLevel)
        add<LevelStars>(record.highStars, width)->setY(thumb_->height() / 2 * 0.95);
    if (record.canBeUnlocked)
        addCoin();
}

void LevelButton::addCave(const vo::LevelVO& record, double width) {
    const bool open = record.canPlayAgain && !record.locked;
    thumb_ = addCentredPicture(*this, open ? "cave_open_big" : "cave_closed_big", caveWidth * width);
    thumb_->setColor(Config::inst->theme_color_lightest);
}

void LevelButton::addFramedScene(const vo::LevelVO& record, double width) {
    frame_ = addCentredPicture(*this, "thumb_border", frameWidth * width);
    frame_->setColor(Config::inst->theme_color_dark);
    gilding_ = addCentredPicture(*this, "thumb_gilding", frameWidth * width);
    // Levels beyond the number of scenes use them again: with 5 scenes, level 7 shows bg2. The
    // lower bound of 1 avoids a division by zero.
    const int scene = mapTile_.level % std::max(Root::inst->num_levels, 1);
    thumb_ = addCentredPicture(*this, "bg" + std::to_string(scene), width);
    addIcons(record);
}

void LevelButton::addIcons(const vo::LevelVO& record) {
    // The column stands to the right of the picture and climbs from its lower edge. Beside a
    // picture of 101 by 75 the icons are put at x 60 and at y 7, -33 and -73.
    Point place{std::trunc(thumb_->width() / 2 + iconSpacing), std::trunc(thumb_->height() / 2 - iconSize)};
    for (const char* icon : iconsOf(record)) {
        addCentredPicture(*this, icon, iconSize)->setPosition(place);
        place.y -= iconSize + iconSpacing;
    }
}

void LevelButton::addCoin() {
    sc = add<ui::SpinningCoin>(ui::SpinningCoin::MODE_SPINNING, false);
    sc->setSize(coinSize, coinSize);
    // Dividing by 2.1 instead of 2 puts the coin just inside the top left corner: for a picture
    // 210 wide, 100 from the middle and not 105.
    sc->setPosition(-thumb_->width() / 2.1, -thumb_->height() / 2.1);
    sc->setTouchable(false);
}

// A cave has neither frame nor gilding, hence the test for null. Each part aims at 1.05 times its
// own present scale, since the parts need not share one.
void LevelButton::startBulging() {
    for (Image* part : {thumb_.get(), frame_.get(), gilding_.get()})
        if (part)
            tweenTo(part, 0.5).scale(1.05 * part->scale()).ease(Ease::Linear).yoyo(Tween::forever).survivesStopAll();
}

void LevelButton::stopBulging() {
    for (Image* part : {thumb_.get(), frame_.get(), gilding_.get()})
        if (part)
            stopTweensOf(part);
}

// The distance adds up in both directions, so 6 pixels out and 6 back make 12 and no tap. Only a
// new touch resets it, which keeps a pinch from ending as a tap when one finger lifts before the
// other.
void LevelButton::onTouch(TouchEvent& event) {
    const Touch& touch = event.changed();
    const Point movement = touch.position - touch.previousPosition;
    if (touch.phase == TouchPhase::Began)
        travel_ = 0;
    if (touch.phase == TouchPhase::Moved)
        travel_ += std::abs(movement.x) + std::abs(movement.y);
    // The still finger of a pinch is no tap.
    if (event.touches().size() > 1)
        travel_ = tapThreshold;
    if (touch.phase == TouchPhase::Ended && travel_ < tapThreshold && !touch.claimed) {
        ui::SoundManager::getInstance()->playClick();
        callback_(mapTile_);
    }
}

} // namespace game::screens::map
