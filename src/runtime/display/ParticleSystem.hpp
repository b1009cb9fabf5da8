#pragma once

#include "runtime/display/Node.hpp"
#include "runtime/display/ParticleConfig.hpp"
#include "runtime/motion/Animatable.hpp"
#include "runtime/render/Texture.hpp"

#include <limits>
#include <vector>

namespace runtime::display {

/// Emits and moves particles once it is on a frame scheduler and started. It has no bounds and takes no touches, and
/// sends `Event::complete` when it has stopped emitting and the last particle has died.
class ParticleSystem : public Node, public motion::Animatable {
public:
    /// The blend under which each particle brightens what lies beneath it.
    static constexpr render::Blend brightening{render::BlendFactor::DestinationColor,
                                               render::BlendFactor::DestinationAlpha};

    ParticleSystem(const ParticleConfig& design, render::Texture* texture);
    ~ParticleSystem() override;

    /// The system's own copy of its design, which may be changed at any time.
    ParticleConfig config;
    /// Where particles are born, in the system's own space.
    core::Point emitter;

    /// Multiplies the start size, the end size and the end size's variance.
    void scaleSizes(double factor);

    /// Emits for that many seconds from now. The particles that are alive stay.
    void start(double seconds = std::numeric_limits<double>::infinity());
    void stop(bool clearParticles = false);
    bool isEmitting() const { return emissionLeft_ > 0; }
    int numParticles() const;

    void advanceTime(double seconds) override;

    const render::Texture* shownTexture() const override { return texture_; }

protected:
    void render(render::Painter& painter) override;
    core::Rect paintedBounds() const override;

private:
    struct Particle;

    void emit(double seconds);
    Particle newParticle() const;
    void advance(Particle& particle, double seconds) const;

    core::Ref<render::Texture> texture_;
    std::vector<Particle> particles_;
    double emissionLeft_ = 0;
    double due_ = 0; // the fraction of a particle that is waiting to be born
};

} // namespace runtime::display
