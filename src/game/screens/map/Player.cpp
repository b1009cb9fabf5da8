/*
 * Moves the avatar along the path one cell at a time and keeps it lively at rest. moveToLevel sets
 * a target index, and step then calls itself through each tween's end until the target is reached,
 * reports it and returns to rest. Walking moves the whole sprite, whereas fidgets move only the
 * picture inside it, so the two never fight over one position.
 */
#include "game/screens/map/Player.hpp"

#include "game/Root.hpp"
#include "game/screens/map/MapData.hpp"
#include "game/screens/map/MapTextures.hpp"
#include "game/ui/Avatar.hpp"
#include "game/ui/listenForPresses.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::screens::map {
namespace {

constexpr double secondsPerCell = 0.3;
/// At rest the picture stands this far below the path.
constexpr double restingOffset = 20;

std::string chosenPicture() {
    return ui::Avatar::textureName(utils::LocalStorage::getInstance()->selectedAvatar);
}

} // namespace

Player::Player(Cell cell, const MapData& mapData, Callback<Point> centerMap, Callback<int> makeSolid,
               Callback<> onAvatarSelected)
    : pos(mapData.findPos(cell)), mapData_(mapData), centerMap_(std::move(centerMap)), makeSolid_(std::move(makeSolid)),
      picture_(addCentredPicture(*this, chosenPicture(), tileSize)), pictureScale_(picture_->scale()) {
    setPosition(centreOf(cell));
    ui::listenForPresses(this, std::move(onAvatarSelected));
}

void Player::moveToLevel(int level, bool cameraFollow, Callback<> levelReachedCallback, double delay) {
    // The goal is the path index before the level's: a level at index 12 gives 11. For a level at
    // index 0 it is -1, where a new avatar may already stand.
    target_ = mapData_.findPos(mapData_.levelPositions().at(level)) - 1;
    cameraFollow_ = cameraFollow;
    levelReached_ = std::move(levelReachedCallback);
    // No new fidget begins on the way; moveToFinalPlace sets them going again.
    nextFidget_.cancel();
    moveCamera();
    delayCall(delay, {this, &Player::step}).survivesStopAll();
}

void Player::step() {
    // The cell just reached is reported before the check, so the last one counts too. The index
    // may be -1, which the receiver has to bear.
    makeSolid_(pos);
    // Being past the target also counts as arrived, so the avatar never walks backwards.
    if (pos >= target_) {
        cameraFollow_ = false;
        levelReached_();
        moveToFinalPlace(false);
        return;
    }
    // From 5 to 11 this makes six tweens, 1.8 seconds in all. The index runs ahead of the picture,
    // as it is raised when the tween starts.
    const Point next = centreOf(mapData_.path()[++pos]);
    tweenTo(this, secondsPerCell)
        .position(next.x, next.y)
        .ease(Ease::Linear)
        .survivesStopAll()
        .onUpdate({this, &Player::moveCamera})
        .onComplete({this, &Player::step});
}

void Player::moveCamera() {
    if (cameraFollow_)
        centerMap_(position());
}

void Player::moveToFinalPlace(bool force) {
    if (parent())
        parent()->addChild(this);
    if (force)
        picture_->setY(restingOffset);
    else
        tweenTo(picture_, 0.5).y(restingOffset).ease(Ease::CubicOut).survivesStopAll();
    awaitFidget();
}

void Player::awaitFidget() {
    // Keeps a single timer running, however often the resting pose is taken.
    nextFidget_.cancel();
    // Even the shortest wait of 2 seconds outlasts the longest fidget, which takes 1.6.
    nextFidget_ = delayCall(randomBetween(2, 10), {this, &Player::fidget}).survivesStopAll();
}

void Player::fidget() {
    // A full spin ends at two pi. Without the reset the next spin would have no way left to turn.
    picture_->setRotation(0);
    switch (randomBelow(3)) {
    case 0:
        tweenTo(picture_, 0.5).rotation(2 * std::numbers::pi).survivesStopAll();
        hop(40, 0.25, 1);
        break;
    case 1:
        hop(15, 0.15, 2);
        break;
    default:
        hop(20, 0.2, 4);
        constexpr double swing = 0.4;
        // Four swings of 0.4 seconds, each delayed until the one before is done, last as long as
        // the four hops' eight legs of 0.2. The last one ends upright.
        for (int swings = 0; const double angle : {0.5, -0.5, 0.5, 0.0})
            tweenTo(picture_, swing).rotation(angle).delay(swing * swings++).ease(Ease::Linear).survivesStopAll();
    }
    awaitFidget();
}

void Player::hop(double height, double secondsPerLeg, int hops) {
    tweenTo(picture_, secondsPerLeg)
        .y(picture_->y() - height)
        .ease(Ease::CubicOut)
        .yoyo(2 * hops - 1)
        .survivesStopAll();
}

void Player::updateAvatar() {
    // Restores the full width first, so that a call during a flip does not take a narrowed picture
    // as its starting point.
    picture_->setScaleX(pictureScale_);
    tweenTo(picture_, 0.2).scaleX(0).yoyo().survivesStopAll();
    delayCall(0.1, {this, [this] { picture_->setTexture(Root::assets->getTexture(chosenPicture())); }})
        .survivesStopAll();
}

} // namespace game::screens::map
