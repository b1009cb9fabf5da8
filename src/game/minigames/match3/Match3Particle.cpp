/*
 * Gives one glare image short lives: shine and burst set it going through begin, and update moves
 * it until its time has run out and hides it.
 */
#include "game/minigames/match3/Match3Particle.hpp"

#include "game/utils/Chance.hpp"

namespace game::minigames::match3 {
namespace {

/// What each frame leaves of the sideways speed.
constexpr double drag = 0.99;
/// A burst's particles appear where so many seconds of flight would have taken them.
constexpr double headStart = 0.5;

} // namespace

Match3Particle::Match3Particle(Texture* glare) : Image(glare), zoomSpeed_(randomBetween(0.1, 10.1)) {
    alignPivot();
    setPosition(200, 200);
    setVisible(false);
}

void Match3Particle::begin(Point where, Point speed) {
    setPosition(where + speed * headStart);
    setVisible(true);
    speed_ = speed;
    spin_ = randomBetween(-5, 5);
}

void Match3Particle::shine(Point where) {
    begin(where, {});
    ttl = randomBetween(0.1, 0.5);
    setScale(0);
    gravity = 0;
    // It grows from 0 to 1 in the first half of its life and shrinks in the second: a life of 0.4
    // s gives a speed of 5, which update turns round at 0.2 s.
    zoomSpeed_ = 2 / ttl;
}

void Match3Particle::burst(Point from) {
    begin(from, randomStep(randomBetween(50, 100)));
    ttl = randomBetween(0.2, 1.2);
    setScale(random());
    gravity = randomBetween(50, 100);
}

void Match3Particle::update(double seconds) {
    if (ttl <= 0)
        return;
    ttl -= seconds;
    if (ttl <= 0)
        return setVisible(false);

    // Applied once per update however long that was, unlike gravity, which is scaled by the
    // seconds.
    speed_.x *= drag;
    speed_.y += gravity * seconds;
    setPosition(position() + speed_ * seconds);
    setScale(scale() + zoomSpeed_ * seconds);
    if (scale() >= 1 || scale() <= 0)
        zoomSpeed_ = -zoomSpeed_;
    setRotation(rotation() + spin_ * seconds);
}

} // namespace game::minigames::match3
