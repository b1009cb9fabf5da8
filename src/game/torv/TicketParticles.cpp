/*
 * Animates bursts of stars from a fixed pool of images. burst launches the next particles in turn
 * and starts a frame callback, which moves them until none is visible and then cancels itself. A
 * particle flies as a star, flashes as a white spark for a few frames and is hidden until its next
 * turn.
 */
#include "game/torv/TicketParticles.hpp"

#include "game/Engine.hpp"
#include "game/utils/Chance.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::torv {
namespace {

constexpr int poolSize = 50;
constexpr double startRadius = 20;
constexpr double greatestSpeed = 150;
constexpr double braking = 200;
constexpr double turnPerFrame = 0.05;
constexpr int glowFrames = 3;

} // namespace

TicketParticles::TicketParticles(Point home)
    : star_(Engine::inst->assets->getTexture("star_particle")), spark_(Engine::inst->assets->getTexture("particle")) {
    for (int index = 0; index < poolSize; ++index) {
        // The direction is drawn once and kept for every later launch; speed, life and size are
        // drawn anew each time.
        const Particle& particle = pool_.emplace_back(Particle{add<Image>(star_), randomStep(1)});
        particle.image->alignPivot();
        particle.image->setPosition(home);
        particle.image->setVisible(false);
    }
}

void TicketParticles::burst(Point from, int count) {
    while (count-- > 0)
        launch(pool_[next_++ % pool_.size()], from);
    // A second callback would move the stars twice in each frame.
    if (!advancing_.active())
        advancing_ = scheduler().everyFrame({this, [this](double seconds) { advance(seconds); }});
}

void TicketParticles::launch(Particle& particle, Point from) const {
    particle.speed = random() * greatestSpeed;
    particle.life = randomBetween(0.3, 0.7);
    particle.ready = false;

    Image& image = *particle.image;
    image.setTexture(star_);
    image.setPosition(from + particle.direction * startRadius);
    image.setScale(randomBetween(5, 20) / image.localBounds().width);
    // Only the blue part varies, from 0 to at most 0xFE, so the colour runs from yellow to almost
    // white.
    image.setColor(0xFFFF00 + randomBelow(0xFF));
    image.setAlpha(1);
    image.setVisible(true);
}

void TicketParticles::advance(double seconds) {
    bool anyLeft = false;
    for (Particle& particle : pool_) {
        advance(particle, seconds);
        anyLeft = anyLeft || particle.image->visible();
    }
    if (!anyLeft)
        advancing_.cancel();
}

void TicketParticles::advance(Particle& particle, double seconds) const {
    Image& image = *particle.image;
    if (particle.ready) {
        // A glow of 3 counts down to 2, 1 and 0, and the spark is hidden at 0. Idle particles
        // already stand at 0 and are left alone.
        if (particle.glow > 0 && --particle.glow == 0)
            image.setVisible(false);
        return;
    }
    particle.life -= seconds;
    if (particle.life < 0) {
        particle.ready = true;
        particle.glow = glowFrames;
        image.setTexture(spark_);
        image.setColor(0xFFFFFF);
        image.setAlpha(1);
        image.setScale(image.scale() * randomBetween(1, 2));
        return;
    }
    // A star that starts at 100 stands still after half a second and then drifts back towards the
    // centre.
    particle.speed -= braking * seconds;
    // Opaque while more than half a second of life is left, then fading to about 0.5 before the
    // flash.
    image.setAlpha(particle.life + 0.5);
    image.setRotation(image.rotation() + turnPerFrame);
    image.setPosition(image.position() + particle.direction * (particle.speed * seconds));
}

} // namespace game::torv
