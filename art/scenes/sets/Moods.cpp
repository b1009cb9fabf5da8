/*
 * Describes the light, weather and plant colours of ten moods as plain values, and finds one of
 * them by its name. Each mood function builds a new Mood and names just the fields in which it
 * departs from the defaults in Mood.hpp, so a change to a default shows in every mood that leaves
 * that field out. The functions share no state and may be called in any order. C++ wants the named
 * fields in the order in which Mood declares them, so a new line has to go in at its proper place.
 */
#include "art/scenes/sets/Moods.hpp"

#include <stdexcept>
#include <string>

namespace art::scenes::moods {

// The empty braces leave every field at its default, so this is the mood that the others are
// variations of. To alter it is to alter the defaults in Mood, and with them the other moods.
Mood morning() {
    return {};
}

// Has the strongest sun and the highest sunHeight written here, with the weakest lamps and the
// thinnest fog to match. No drift or shadowTint is given, so both stay at their defaults.
Mood summer() {
    return {.sun{5.6, 4.8, 3.2},
            .sunHeight = 1.5F,
            .skyLight{0.36, 0.54, 0.8},
            .groundLight{0.26, 0.28, 0.14},
            .roomLight{0.36, 0.33, 0.28},
            .lamps = 0.6F,
            .zenith{0.1, 0.45, 1.5},
            .horizon{0.95, 1.35, 1.6},
            .clouds = 0.4F,
            .fog{0.1, 0.34, 0.3},
            .sunlitFog{1.3, 1.6, 0.8},
            .fogDensity = 0.7F,
            .shafts = 0.5F,
            .leafDark = rgb(0x266a34),
            .leafLight = rgb(0x7cb830),
            .grassDark = rgb(0x4c7c2c),
            .grassLight = rgb(0xb4c040),
            .accent = rgb(0xf04830),
            .flowers = 1.8F,
            .brightness = 1.14F,
            .saturation = 1.06F};
}

// The contrast is between a low, warm sun, whose red is over six times its blue (4.4 to 0.7), and
// a sky light that is mostly blue. Leaves and grass keep their default colours, so the evening
// look comes from the light alone.
Mood dusk() {
    return {.sun{4.4, 1.9, 0.7},
            .sunHeight = 0.5F,
            .skyLight{0.26, 0.27, 0.5},
            .groundLight{0.15, 0.1, 0.11},
            .roomLight{0.19, 0.15, 0.2},
            .lamps = 1.3F,
            .zenith{0.13, 0.14, 0.46},
            .horizon{1.5, 0.62, 0.3},
            .fog{0.1, 0.08, 0.2},
            .sunlitFog{1.6, 0.7, 0.25},
            .drift = Drift::Fireflies,
            .driftAmount = 0.3F,
            .brightness = 0.97F,
            .shadowTint{0.045, 0.025, 0.08}};
}

// The sun field carries the moonlight here: it is dim, and its blue is nearly three times its red
// (1.6 to 0.55). The brightness of 0.88 is the lowest of all the moods.
Mood moonlight() {
    return {.sun{0.55, 0.9, 1.6},
            .skyLight{0.075, 0.13, 0.3},
            .groundLight{0.03, 0.05, 0.09},
            .roomLight{0.085, 0.1, 0.18},
            .lamps = 1.3F,
            .zenith{0.008, 0.025, 0.12},
            .horizon{0.06, 0.15, 0.34},
            .clouds = 0.25F,
            .night = 1,
            .fog{0.01, 0.035, 0.11},
            .sunlitFog{0.16, 0.36, 0.7},
            .leafDark = rgb(0x2f6b58),
            .leafLight = rgb(0x84b060),
            .drift = Drift::Fireflies,
            .brightness = 0.88F,
            .shadowTint{0.02, 0.035, 0.1}};
}

// Lamps do most of the work, at 1.9 the highest value here, while night stays at 0.8, short of the
// full 1 of moonlight(). No other mood sets festival.
Mood lanterns() {
    return {.sun{0.95, 0.48, 0.5},
            .sunHeight = 0.7F,
            .skyLight{0.17, 0.13, 0.3},
            .groundLight{0.2, 0.1, 0.06},
            .roomLight{0.2, 0.11, 0.12},
            .lamps = 1.9F,
            .zenith{0.03, 0.02, 0.13},
            .horizon{0.42, 0.13, 0.22},
            .clouds = 0.2F,
            .night = 0.8F,
            .fog{0.06, 0.025, 0.11},
            .sunlitFog{0.75, 0.24, 0.22},
            .shafts = 0.4F,
            .festival = 1,
            .drift = Drift::Fireflies,
            .driftAmount = 0.7F,
            .brightness = 0.94F,
            .shadowTint{0.055, 0.02, 0.075}};
}

// Fog and shafts are at their highest here, 2.4 and 1.6. The fog is bluish by itself and warm
// where the sun reaches it. A driftAmount without a drift applies to whatever kind Mood has by
// default.
Mood mist() {
    return {.sun{3, 2.1, 1.5},
            .sunHeight = 0.65F,
            .skyLight{0.46, 0.52, 0.66},
            .groundLight{0.2, 0.22, 0.22},
            .roomLight{0.25, 0.27, 0.32},
            .lamps = 0.9F,
            .zenith{0.55, 0.68, 0.92},
            .horizon{1.3, 1.05, 0.95},
            .clouds = 0.3F,
            .fog{0.34, 0.46, 0.54},
            .sunlitFog{1.8, 1.35, 1},
            .fogDensity = 2.4F,
            .shafts = 1.6F,
            .leafDark = rgb(0x376a5c),
            .leafLight = rgb(0x90b068),
            .grassLight = rgb(0x94b068),
            .wetness = 0.25F,
            .driftAmount = 0.5F,
            .brightness = 1.12F,
            .saturation = 0.92F,
            .shadowTint{0.05, 0.06, 0.09}};
}

// The sun is little stronger than the sky, which keeps the contrast low: in red it is 0.8 to 0.36,
// about twice, where summer() has 5.6 to 0.36, over fifteen times.
Mood rain() {
    return {.sun{0.8, 0.95, 1.05},
            .skyLight{0.36, 0.48, 0.62},
            .groundLight{0.1, 0.14, 0.15},
            .roomLight{0.13, 0.18, 0.23},
            .lamps = 1.4F,
            .zenith{0.15, 0.22, 0.32},
            .horizon{0.42, 0.53, 0.6},
            .clouds = 0.9F,
            .fog{0.08, 0.17, 0.21},
            .sunlitFog{0.5, 0.68, 0.72},
            .fogDensity = 1.6F,
            .shafts = 0.3F,
            .leafDark = rgb(0x246a50),
            .leafLight = rgb(0x74b048),
            .grassLight = rgb(0x7cb048),
            .wetness = 1,
            .drift = Drift::Rain,
            .brightness = 0.95F,
            .shadowTint{0.02, 0.045, 0.075}};
}

// The pink comes from accent together with an accentShare of 0.72, over twice that of autumn().
// The other moods that set an accent leave the share at its default.
Mood blossom() {
    return {.sun{4.2, 3.4, 2.5},
            .skyLight{0.46, 0.5, 0.7},
            .groundLight{0.24, 0.22, 0.2},
            .roomLight{0.35, 0.28, 0.32},
            .lamps = 0.75F,
            .zenith{0.26, 0.55, 1.25},
            .horizon{1.35, 1.1, 1.2},
            .fog{0.24, 0.26, 0.4},
            .sunlitFog{1.7, 1.25, 1.05},
            .leafDark = rgb(0x47854a),
            .leafLight = rgb(0xacc850),
            .grassDark = rgb(0x448040),
            .accent = rgb(0xffb4cc),
            .accentShare = 0.72F,
            .flowers = 1.7F,
            .drift = Drift::Petals,
            .brightness = 1.14F,
            .shadowTint{0.055, 0.03, 0.08}};
}

// The leaf colours run from brown to gold, so red outweighs green in both. Flowers drop to 0.25,
// but undergrowth only to 0.8. Lamps are left at the default.
Mood autumn() {
    return {.sun{4.6, 2.9, 1.35},
            .sunHeight = 0.75F,
            .skyLight{0.34, 0.38, 0.54},
            .groundLight{0.2, 0.13, 0.08},
            .roomLight{0.27, 0.19, 0.15},
            .zenith{0.2, 0.38, 0.8},
            .horizon{1.3, 0.98, 0.62},
            .fog{0.13, 0.11, 0.15},
            .sunlitFog{1.7, 1, 0.3},
            .leafDark = rgb(0x94481f),
            .leafLight = rgb(0xe0a62c),
            .grassDark = rgb(0x585c2c),
            .grassLight = rgb(0xb09c40),
            .accent = rgb(0xd44a20),
            .accentShare = 0.35F,
            .flowers = 0.25F,
            .undergrowth = 0.8F,
            .drift = Drift::Leaves,
            .brightness = 1.03F,
            .shadowTint{0.045, 0.03, 0.065}};
}

// Takes the flowers away and nearly all the undergrowth, so that little pokes through the snow.
// The ground light is the strongest of all the moods, and bluish, as white ground throws back the
// sky.
Mood snow() {
    return {.sun{2.4, 1.95, 1.45},
            .sunHeight = 0.7F,
            .skyLight{0.3, 0.44, 0.74},
            .groundLight{0.26, 0.32, 0.44},
            .roomLight{0.17, 0.21, 0.31},
            .lamps = 1.6F,
            .zenith{0.24, 0.42, 0.85},
            .horizon{0.95, 0.95, 1.08},
            .clouds = 0.65F,
            .fog{0.15, 0.27, 0.48},
            .sunlitFog{1.2, 1.15, 1.1},
            .fogDensity = 1.3F,
            .shafts = 0.7F,
            .leafDark = rgb(0x2c5450),
            .leafLight = rgb(0x6c8c74),
            .grassDark = rgb(0x5c6450),
            .grassLight = rgb(0xa09c74),
            .accent = rgb(0xc02c28),
            .flowers = 0,
            .undergrowth = 0.12F,
            .snow = 1,
            .drift = Drift::Snow,
            .brightness = 1.16F,
            .shadowTint{0.025, 0.04, 0.09}};
}

// The match is exact, so "Dusk" or an empty name finds nothing and ends in the exception.
Mood named(std::string_view name) {
    // Holds pointers to the functions and not finished moods, so that just the one asked for is
    // built. A new mood needs an entry here too, or named() will throw for it although the
    // function exists.
    constexpr std::pair<std::string_view, Mood (*)()> all[] = {
        {"morning", morning},   {"summer", summer}, {"dusk", dusk}, {"moonlight", moonlight},
        {"lanterns", lanterns}, {"mist", mist},     {"rain", rain}, {"blossom", blossom},
        {"autumn", autumn},     {"snow", snow}};
    // Goes through the table in order and stops at the first match: "rain" is found at the seventh
    // entry, and rain() is the one function called.
    for (const auto& [candidate, make] : all)
        if (candidate == name)
            return make();
    // The name is copied into a std::string because a string_view cannot simply be added to a
    // literal. The message then shows exactly what was asked for.
    throw std::runtime_error("there is no mood named " + std::string(name));
}

} // namespace art::scenes::moods
