#pragma once

#include "art/scenes/core/Vec3.hpp"

namespace art::scenes {

/// What drifts in the open air. Indoors there is always a little dust.
enum class Drift { Pollen, Fireflies, Snow, Rain, Leaves, Petals };

/// The light, weather and foliage that a place is shown in. The defaults are a golden morning in early summer.
/// Only the balance of the lights matters: exposure is automatic.
struct Mood {
    /// The light of the sun, or of the moon at night.
    Vec3 sun{4.6, 3.2, 1.6};
    /// Scales the height that the place gives its sun.
    float sunHeight = 1;
    /// Shadow light from above and from below, and the same within a room.
    Vec3 skyLight{0.3, 0.44, 0.6};
    Vec3 groundLight{0.15, 0.17, 0.11};
    Vec3 roomLight{0.2, 0.19, 0.22};
    /// Scales every candle, lantern, fire and lit window.
    float lamps = 1;

    Vec3 zenith{0.14, 0.42, 1.05};
    Vec3 horizon{0.95, 1.05, 0.95};
    float clouds = 0.45F;
    /// Shows stars and the moon.
    float night = 0;

    /// The distance under trees: away from the sun, and towards it.
    Vec3 fog{0.04, 0.17, 0.19};
    Vec3 sunlitFog{1.3, 1.25, 0.42};
    /// These scale the place's own fog and light shafts.
    float fogDensity = 1;
    float shafts = 1;

    Vec3 leafDark = rgb(0x2f6b4a);
    Vec3 leafLight = rgb(0x9db83c);
    Vec3 grassDark = rgb(0x356a34);
    Vec3 grassLight = rgb(0x9cb43c);
    /// Blossom or turning leaves, and their share of a tree's crown and of what lies on the ground.
    Vec3 accent = rgb(0xd0a030);
    float accentShare = 0.02F;
    /// Scale the number of wild flowers, and of grass tufts and ferns.
    float flowers = 1;
    float undergrowth = 1;

    /// From 0 to 1, on what lies under the open sky.
    float snow = 0;
    float wetness = 0;
    float puddles = 0;
    /// Above 0, garlands carry paper lanterns.
    float festival = 0;
    Drift drift = Drift::Pollen;
    float driftAmount = 1;

    /// The finished picture: its overall brightness, its colourfulness, and the tint of its darkest parts.
    float brightness = 1;
    float saturation = 1;
    Vec3 shadowTint{0.03, 0.035, 0.075};
};

} // namespace art::scenes
