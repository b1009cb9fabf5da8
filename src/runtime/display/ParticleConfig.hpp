#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/render/Modes.hpp"

#include <array>
#include <string_view>

namespace runtime::display {

/// The design of a particle effect. Each particle draws its values evenly from value - variance to value + variance.
/// Times are in seconds and angles in radians.
struct ParticleConfig {
    /// A gravity emitter throws its particles. A radial one turns them about itself, from `maxRadius` to `minRadius`.
    enum class EmitterType { Gravity, Radial };
    /// Red, green, blue and alpha from 0 to 1.
    using Channels = std::array<double, 4>;

    /// Reads particle-designer XML, and throws `std::runtime_error` for anything else.
    static ParticleConfig parse(std::string_view xml);

    EmitterType emitterType = EmitterType::Gravity;
    /// How many particles may live at once. They are emitted at `capacity / lifespan` a second.
    int capacity = 0;
    core::Point emitterVariance;
    double lifespan = 1, lifespanVariance = 0;
    double emitAngle = 0, emitAngleVariance = 0;

    /// A size is the width at which the texture is shown.
    double startSize = 0, startSizeVariance = 0;
    double endSize = 0, endSizeVariance = 0;
    double startRotation = 0, startRotationVariance = 0;
    double endRotation = 0, endRotationVariance = 0;
    Channels startColor{1, 1, 1, 1}, startColorVariance{};
    Channels endColor{1, 1, 1, 1}, endColorVariance{};
    /// For premultiplied colours.
    render::Blend blend;

    double speed = 0, speedVariance = 0;
    core::Point gravity;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

} // namespace runtime::display
