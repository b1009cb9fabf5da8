/*
 * Simulates short-lived particles and draws each as a textured quad. advanceTime moves the living
 * ones, removes those past their lifespan, emits new ones and reports completion once emission has
 * ended and none are left. newParticle draws the random values at birth; after that, size,
 * rotation and colour depend only on the particle's age as a share of its lifespan. Both render
 * and paintedBounds read the positions that the last step left.
 */
#include "runtime/display/ParticleSystem.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/render/Painter.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

double varied(double value, double variance) {
    // Maps a random number from 0..1 to -1..1. For value 10 and variance 4, a draw of 0.25 gives
    // 10 + 4 * -0.5 = 8.
    return variance == 0 ? value : value + variance * (2 * core::random() - 1);
}

/// A number that moves evenly over a particle's life.
struct Ramp {
    double from = 0;
    double to = 0;

    // From 20 to 5, a progress of 0.25 gives 16.25.
    double at(double progress) const { return from + (to - from) * progress; }
};

} // namespace

// Gravity emitters use birthplace, velocity and the two accelerations; radial ones use radius,
// angle and angularSpeed. Both sets are filled in at birth.
struct ParticleSystem::Particle {
    double age = 0;
    double lifespan = 0;
    core::Point position;
    Ramp size;
    Ramp rotation;
    std::array<Ramp, 4> color;

    core::Point birthplace;
    core::Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    Ramp radius;
    double angle = 0;
    double angularSpeed = 0;

    // A particle is stored only if its age is below its lifespan, so the divisor is above 0 for
    // those that are drawn.
    double progress() const { return age / lifespan; }

    std::uint32_t argb() const {
        const auto level = [&](int channel) {
            // Variance can push a channel outside 0..1, and the clamp keeps it from spilling into
            // its neighbours. Adding 0.5 rounds to nearest: 0.5 gives 128.
            return static_cast<std::uint32_t>(std::clamp(color[channel].at(progress()), 0.0, 1.0) * 255 + 0.5);
        };
        return level(3) << 24 | level(0) << 16 | level(1) << 8 | level(2);
    }
};

ParticleSystem::ParticleSystem(const ParticleConfig& design, render::Texture* texture)
    : config(design), texture_(texture) {}

// Defined here because destroying the particles needs the complete Particle type.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::scaleSizes(double factor) {
    config.startSize *= factor;
    config.endSize *= factor;
    config.endSizeVariance *= factor;
}

void ParticleSystem::start(double seconds) {
    // Replaces the emission time that was left instead of adding to it. Living particles carry on.
    emissionLeft_ = seconds;
}

void ParticleSystem::stop(bool clearParticles) {
    emissionLeft_ = 0;
    // Without clearing, the living particles play out and advanceTime then dispatches the complete
    // event. After clearing, advanceTime returns at its first test, so that event does not come.
    if (clearParticles && !particles_.empty()) {
        particles_.clear();
        requestRedraw();
    }
}

int ParticleSystem::numParticles() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::advanceTime(double seconds) {
    if (!isEmitting() && particles_.empty())
        return;
    for (Particle& particle : particles_)
        advance(particle, seconds);
    // Removing the dead before emitting frees their places under the capacity for this step's
    // births.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (isEmitting())
        emit(seconds);
    requestRedraw();
    // Dispatched last, so that a listener may call start again without this step overwriting it.
    if (!isEmitting() && particles_.empty())
        dispatchEventWith(Event::complete);
}

void ParticleSystem::emit(double seconds) {
    // At this rate a full set is born in one lifespan: 100 particles living 2 seconds come at 50 a
    // second. A lifespan of 0 gives no births instead of a division by zero.
    const double rate = config.lifespan > 0 ? config.capacity / config.lifespan : 0;
    // Emission may end partway through the step, and after a long pause births older than one
    // lifespan would mostly be dead already.
    const double emitting = std::min({seconds, emissionLeft_, config.lifespan});
    emissionLeft_ -= seconds;

    // Births are spread over the frame, so that particles do not come in waves.
    for (due_ += emitting * rate; due_ >= 1; --due_) {
        if (numParticles() >= config.capacity)
            continue;
        Particle particle = newParticle();
        advance(particle, (due_ - 1) / rate);
        if (particle.age < particle.lifespan)
            particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const auto size = [](double value, double variance) { return std::max(varied(value, variance), 0.0); };
    Particle particle;
    particle.lifespan = varied(config.lifespan, config.lifespanVariance);
    particle.size = {size(config.startSize, config.startSizeVariance), size(config.endSize, config.endSizeVariance)};
    particle.rotation = {varied(config.startRotation, config.startRotationVariance),
                         varied(config.endRotation, config.endRotationVariance)};
    for (int channel = 0; channel < 4; ++channel)
        particle.color[channel] = {varied(config.startColor[channel], config.startColorVariance[channel]),
                                   varied(config.endColor[channel], config.endColorVariance[channel])};
    particle.angle = varied(config.emitAngle, config.emitAngleVariance);

    // The centre of the emitter at birth, not the scattered start position. The accelerations keep
    // referring to it even if the emitter moves later.
    particle.birthplace = emitter;
    particle.position = {varied(emitter.x, config.emitterVariance.x), varied(emitter.y, config.emitterVariance.y)};
    particle.velocity =
        core::Point{std::cos(particle.angle), std::sin(particle.angle)} * varied(config.speed, config.speedVariance);
    particle.radialAcceleration = varied(config.radialAcceleration, config.radialAccelerationVariance);
    particle.tangentialAcceleration = varied(config.tangentialAcceleration, config.tangentialAccelerationVariance);

    particle.radius = {varied(config.maxRadius, config.maxRadiusVariance),
                       varied(config.minRadius, config.minRadiusVariance)};
    particle.angularSpeed = varied(config.rotatePerSecond, config.rotatePerSecondVariance);
    return particle;
}

void ParticleSystem::advance(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (config.emitterType == ParticleConfig::EmitterType::Radial) {
        particle.angle += particle.angularSpeed * seconds;
        const core::Point direction{std::cos(particle.angle), std::sin(particle.angle)};
        // Placed afresh from the current emitter, so living particles follow it. At angle 0 and
        // radius 50, a particle is 50 to the left of it.
        particle.position = emitter - direction * particle.radius.at(particle.progress());
        return;
    }

    const core::Point away = particle.position - particle.birthplace;
    // The unit vector away from the birthplace: (3, 4) gives (0.6, 0.8), and the tangent below is
    // then (-0.8, 0.6). The floor of 0.01 avoids dividing by zero for a particle still at its
    // birthplace.
    const core::Point radial = away * (1 / std::max(away.length(), 0.01));
    const core::Point acceleration = config.gravity + radial * particle.radialAcceleration +
                                     core::Point{-radial.y, radial.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void ParticleSystem::render(render::Painter& painter) {
    if (!texture_ || particles_.empty())
        return;
    // Kept because the loop overwrites the painter's projection for each particle; it is put back
    // at the end.
    const render::Projection system = painter.projection;
    const render::Blend outer = painter.state().blend;
    const float aspect = texture_->frameHeight() / texture_->frameWidth();

    painter.setBlend(config.blend);
    for (const Particle& particle : particles_) {
        const float size = particle.size.at(particle.progress());
        const float rotation = particle.rotation.at(particle.progress());
        const float cosine = size * std::cos(rotation), sine = size * std::sin(rotation);
        render::Projection& own = painter.projection;
        // The quad is drawn 1 by 1, so these axes carry its full width and height. At size 32, a
        // 64 by 32 texture covers 32 by 16.
        own.xAxis = system.xAxis * cosine + system.yAxis * sine;
        own.yAxis = (system.yAxis * cosine - system.xAxis * sine) * aspect;
        // Moves back by half of both axes, so that the quad is centred on the particle and turns
        // about its middle.
        own.origin = system(particle.position.x, particle.position.y) - (own.xAxis + own.yAxis) * 0.5f;
        painter.drawTexture(*texture_, 1, 1, render::Painter::allOver(particle.argb()), Smoothing::Trilinear);
    }
    painter.setBlend(outer);
    painter.projection = system;
}

core::Rect ParticleSystem::paintedBounds() const {
    const double aspect = texture_ ? texture_->frameHeight() / texture_->frameWidth() : 0;
    core::Rect all;
    for (const Particle& particle : particles_) {
        // Half the diagonal, which covers the quad at any rotation: size 40 and aspect 0.75 give
        // 40 * 1.25 / 2 = 25.
        const double reach = particle.size.at(particle.progress()) * std::hypot(1, aspect) / 2;
        const core::Rect one = core::Rect{particle.position.x, particle.position.y}.inflated(reach, reach);
        // The first rectangle replaces the empty one, which would otherwise pull the origin into
        // the union.
        all = all.empty() ? one : all.united(one);
    }
    return all;
}

} // namespace runtime::display
