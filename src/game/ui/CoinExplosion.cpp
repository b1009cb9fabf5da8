/*
 * Throws a ring of spinning coins out from a point and removes itself when they are gone. The
 * constructor gives each coin its velocity and lifetime and registers with the scheduler, whose
 * calls to `advanceTime` then move, shrink and age them.
 */
#include "game/ui/CoinExplosion.hpp"

#include "game/ui/SpinningCoin.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::ui {

namespace {

constexpr double coinSize = 48;
constexpr double shrinkPerSecond = 0.5;
constexpr double fullTurn = 2 * std::numbers::pi;

} // namespace

CoinExplosion::CoinExplosion(double x, double y, int count, double scale) {
    setTouchable(false);
    setPosition(x, y);
    setScale(scale);
    for (int i = 0; i < count; ++i) {
        const auto coin = add<SpinningCoin>(SpinningCoin::MODE_SPINNING);
        coin->setSize(coinSize, coinSize);
        coin->gotoRandomFrame();
        coin->setRotation(random() * fullTurn);

        // Directions are evenly spread, 45 degrees apart for 8 coins, while random speeds and
        // lifetimes keep the ring from looking regular.
        const double direction = i * fullTurn / count;
        const double speed = randomBetween(150, 400);
        const double timeToLive = randomBetween(0.3, 1);
        pieces_.push_back({coin, Point{std::cos(direction), std::sin(direction)} * speed, timeToLive});
    }
    scheduler().add(this).survivesStopAll();
}

void CoinExplosion::advanceTime(double seconds) {
    // Reached on the call after the last coin has expired, or on the first if the count was 0.
    if (pieces_.empty())
        return removeFromParent(true);

    for (Piece& piece : pieces_) {
        piece.coin->setPosition(piece.coin->position() + piece.velocity * seconds);
        // Stops at 0, since a negative scale would show the coin mirrored and growing.
        piece.coin->setScale(std::max(piece.coin->scale() - shrinkPerSecond * seconds, 0.0));
        piece.timeToLive -= seconds;
        if (piece.timeToLive < 0)
            piece.coin->removeFromParent(true);
    }
    // Must use the same test as the loop, so that exactly the coins removed from the display are
    // dropped.
    std::erase_if(pieces_, [](const Piece& piece) { return piece.timeToLive < 0; });
}

} // namespace game::ui
