/*
 * Turns particle-designer XML into a ParticleConfig. parse finds the root element and wraps it in
 * a Reader, which looks values up by name, limits them and converts units; readLook and readMotion
 * use it to fill in appearance and movement. An absent element reads as 0 instead of failing,
 * while a wrong root or an unknown blend factor throws.
 */
#include "runtime/display/ParticleConfig.hpp"

#include "runtime/assets/Xml.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <numbers>
#include <stdexcept>
#include <string>

namespace runtime::display {
namespace {

using render::BlendFactor;

constexpr double largestCapacity = 16000;

/// Editors disagree about the capitals in the names of the elements.
pugi::xml_node element(pugi::xml_node root, std::string_view name) {
    // Taking the letter as unsigned char matters, because std::tolower is undefined for negative
    // values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The first match wins if an element occurs twice, and no match gives an empty node, whose
    // attributes read as 0.
    return root.find_child([&](pugi::xml_node child) {
        return std::ranges::equal(std::string_view(child.name()), name, {}, lower, lower);
    });
}

/// Within these, nothing that is worked out from a file's numbers overflows.
constexpr double smallestNumber = 1e-6;
constexpr double largestNumber = 1e6;

struct Reader {
    pugi::xml_node root;

    double number(std::string_view name, const char* attribute = "value") const {
        const double value = element(root, name).attribute(attribute).as_double();
        // 5e7 becomes 1e6, and 1e-9 becomes 0, so a lifespan that is not 0 is never too small to
        // divide by. NaN fails the comparison and becomes 0 too.
        return std::abs(value) >= smallestNumber ? std::clamp(value, -largestNumber, largestNumber) : 0;
    }

    // The file gives degrees: 90 becomes about 1.571. The limits apply before the conversion.
    double angle(std::string_view name) const { return number(name) * std::numbers::pi / 180; }
    core::Point point(std::string_view name) const { return {number(name, "x"), number(name, "y")}; }

    ParticleConfig::Channels color(std::string_view name) const {
        return {number(name, "red"), number(name, "green"), number(name, "blue"), number(name, "alpha")};
    }

    /// The file gives GL's number for the factor.
    BlendFactor factor(std::string_view name) const {
        using enum BlendFactor;
        // A value of 770 is 0x302 and selects SourceAlpha. An absent element reads as 0 and so
        // selects Zero, while a fraction or a number not listed ends in the exception.
        constexpr std::pair<int, BlendFactor> factors[] = {
            {0, Zero},
            {1, One},
            {0x300, SourceColor},
            {0x301, OneMinusSourceColor},
            {0x302, SourceAlpha},
            {0x303, OneMinusSourceAlpha},
            {0x304, DestinationAlpha},
            {0x305, OneMinusDestinationAlpha},
            {0x306, DestinationColor},
            {0x307, OneMinusDestinationColor},
        };
        for (const auto& [code, factor] : factors)
            if (code == number(name))
                return factor;
        throw std::runtime_error("unknown blend factor in " + std::string(name));
    }
};

void readLook(const Reader& read, ParticleConfig& config) {
    config.startSize = read.number("startParticleSize");
    config.startSizeVariance = read.number("startParticleSizeVariance");
    config.endSize = read.number("finishParticleSize");
    config.endSizeVariance = read.number("finishParticleSizeVariance");
    config.startRotation = read.angle("rotationStart");
    config.startRotationVariance = read.angle("rotationStartVariance");
    config.endRotation = read.angle("rotationEnd");
    config.endRotationVariance = read.angle("rotationEndVariance");
    config.startColor = read.color("startColor");
    config.startColorVariance = read.color("startColorVariance");
    config.endColor = read.color("finishColor");
    config.endColorVariance = read.color("finishColorVariance");

    config.blend = {read.factor("blendFuncSource"), read.factor("blendFuncDestination")};
    // The colours that are drawn have been multiplied by their alpha already.
    if (config.blend.source == BlendFactor::SourceAlpha)
        config.blend.source = BlendFactor::One;
}

// Fills in the values for both emitter types, whichever the file selects. The spelling of the
// names matters even though their capitals do not: the two acceleration variances are shortened to
// "Accel", and a misspelt name would give 0 without an error.
void readMotion(const Reader& read, ParticleConfig& config) {
    config.emitAngle = read.angle("angle");
    config.emitAngleVariance = read.angle("angleVariance");
    config.speed = read.number("speed");
    config.speedVariance = read.number("speedVariance");
    config.gravity = read.point("gravity");
    config.radialAcceleration = read.number("radialAcceleration");
    config.radialAccelerationVariance = read.number("radialAccelVariance");
    config.tangentialAcceleration = read.number("tangentialAcceleration");
    config.tangentialAccelerationVariance = read.number("tangentialAccelVariance");
    config.maxRadius = read.number("maxRadius");
    config.maxRadiusVariance = read.number("maxRadiusVariance");
    config.minRadius = read.number("minRadius");
    config.minRadiusVariance = read.number("minRadiusVariance");
    config.rotatePerSecond = read.angle("rotatePerSecond");
    config.rotatePerSecondVariance = read.angle("rotatePerSecondVariance");
}

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml) {
    const assets::Xml document = assets::parseXml(xml);
    // The reader holds only a handle into the document, so the document must stay alive until the
    // last value is read. Unlike the names inside it, the root's name must match in its capitals.
    const Reader read{document->child("particleEmitterConfig")};
    if (!read.root)
        throw std::runtime_error("not a particle configuration");

    ParticleConfig config;
    // A value other than 1, or none, gives a gravity emitter.
    config.emitterType = read.number("emitterType") == 1 ? EmitterType::Radial : EmitterType::Gravity;
    // Clamped before the cast, which drops the fraction: -5 gives 0, 250.7 gives 250 and 50000
    // gives 16000.
    config.capacity = static_cast<int>(std::clamp(read.number("maxParticles"), 0.0, largestCapacity));
    config.emitterVariance = read.point("sourcePositionVariance");
    // An absent lifespan becomes 0 here, not the struct's default of 1, and ParticleSystem::emit
    // then produces nothing.
    config.lifespan = read.number("particleLifeSpan");
    config.lifespanVariance = read.number("particleLifeSpanVariance");
    readLook(read, config);
    readMotion(read, config);
    return config;
}

} // namespace runtime::display
