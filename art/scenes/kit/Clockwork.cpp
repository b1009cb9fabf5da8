/*
 * Models a stopped clock dial and spoked gears from slabs, lathed rings, hoops and tubes. Both
 * public functions move the stage to the centre and scale it by the radius, so the sizes after
 * that are shares of the radius. The value that `stage.move` returns has to stay in scope while
 * the parts are drawn: the loops give absolute angles, which count on the previous turn being
 * undone.
 */
#include "art/scenes/kit/Clockwork.hpp"

namespace art::scenes {
namespace {

constexpr Material ink = Material{Surface::Plain, rgb(0x1c2028)}.withoutItems();

/// Lettered at the top of a dial of radius 1.
void numeral(Stage& stage, std::string_view letters) {
    const auto widthOf = [](char letter) { return letter == 'I' ? 0.052F : 0.11F; };
    const auto stroke = [&](float top, float bottom, float half) {
        slab(stage, {0, 0, -0.03},
             {{bottom - half, 0.63}, {bottom + half, 0.63}, {top + half, 0.84}, {top - half, 0.84}}, 0.01F, ink);
    };
    // Starting at minus half the total width centres the letters: VIII is 0.11 + 3 * 0.052 = 0.266
    // wide and begins at -0.133.
    float x = 0;
    for (const char letter : letters)
        x -= widthOf(letter) / 2;
    for (const char letter : letters) {
        // The thick and the thin stroke cross in an X, meet at the foot in a V and coincide in an
        // I, whose slant is 0.
        const float middle = x + widthOf(letter) / 2, slant = letter == 'I' ? 0 : 0.035F;
        const float foot = letter == 'X' ? slant : 0;
        stroke(middle - slant, middle + foot, 0.015F);
        stroke(middle + slant, middle - foot, 0.008F);
        x += widthOf(letter);
    }
}

void hand(Stage& stage, float turns, float reach) {
    const auto local = stage.move({0, 0, -0.09}, {.roll = -2 * pi * turns});
    slab(stage, {}, {{-0.035, -0.18}, {0.035, -0.18}, {0.014, reach * 0.6F}, {-0.014, reach * 0.6F}}, 0.015F, ink);
    hoop(stage, up * (reach * 0.6F + 0.04F), 0.05F, 0.015F, ink, towardsEye);
    slab(stage, up * (reach * 0.6F + 0.08F), {{0, 0}, {0.04, 0.04}, {0, reach * 0.4F}, {-0.04, 0.04}}, 0.015F, ink);
}

/// A flat ring with a chamfered face.
void rim(Stage& stage, float inner, float outer, float thickness, const Material& material) {
    // Turns the upright axis of the lathe to z, so that heights in the profile become depths.
    const auto local = stage.move({}, {.pitch = -pi / 2});
    const float half = thickness / 2, edge = (outer - inner) * 0.2F;
    lathe(stage, {}, 1,
          {{inner, -half}, {inner, 0}, {inner + edge, half}, {outer - edge, half}, {outer, 0}, {outer, -half}},
          material, 40);
}

} // namespace

void clockDial(Stage& stage, Vec3 centre, float radius, const Material& face) {
    constexpr std::string_view hours[] = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    const auto local = stage.move(centre, {}, radius);
    blob(stage, {}, {1, 1, 0.02}, face.varied(0.05F).withoutItems(), 0, 16);
    rim(stage, 0.97F, 1.1F, 0.14F, brass.withoutItems());
    for (const float ring : {0.58F, 0.88F})
        hoop(stage, towardsEye * 0.02F, ring, 0.011F, ink, towardsEye);
    for (int minute = 0; minute < 60; ++minute) {
        const auto mark = stage.move({}, {.roll = -minute * pi / 30});
        slab(stage, {0, 0.88, -0.02}, {{-0.007, 0}, {0.007, 0}, {0.007, 0.08}, {-0.007, 0.08}}, 0.01F, ink);
        // Drawn inside the turn of its mark, so the numeral's foot points at the centre. Minute 15
        // takes hours[3], III.
        if (minute % 5 == 0)
            numeral(stage, hours[minute / 5]);
    }
    // Counted in hours, this is 1:50. The hour hand gets 1.833 / 12 = 0.153 of a turn, and the
    // whole turn in the minute hand's 1.833 makes no difference.
    constexpr float stoppedAt = 1 + 50 / 60.0F;
    hand(stage, stoppedAt / 12, 0.5F);
    hand(stage, stoppedAt, 0.78F);
    blob(stage, towardsEye * 0.1F, 0.06F, brass, 0, 5);
}

void gearWheel(Stage& stage, Vec3 centre, float radius, float pitch, const Material& material) {
    Random random = stage.random(centre);
    const auto local = stage.move(centre, {.roll = random.angle()}, radius);
    const Material metal = material.coloured(material.colour * random(0.8F, 1.2F)).varied(0.04F).withoutItems();
    // `pitch` must be above 0. Radius 0.5 and pitch 0.1 give 31 teeth of 0.203 each at radius 1,
    // which the stage's scale brings back to 0.101. A wheel too small for 8 teeth gets finer ones
    // than `pitch` asks for.
    const int teeth = std::max(8, int(2 * pi * radius / pitch)), spokes = 4 + random.below(3);
    const float tooth = 2 * pi / teeth, root = 1 - tooth * 0.45F;
    rim(stage, root - 0.17F, root + 0.02F, 0.1F, metal);
    rim(stage, 0.08F, 0.24F, 0.16F, metal);
    blob(stage, {}, {0.09, 0.09, 0.16}, iron.withoutItems(), 0, 4);
    for (int i = 0; i < teeth; ++i) {
        const auto turned = stage.move({}, {.roll = i * tooth});
        slab(stage, {}, {{-tooth * 0.3F, root}, {tooth * 0.3F, root}, {tooth * 0.15F, 1.02}, {-tooth * 0.15F, 1.02}},
             0.07F, metal);
    }
    for (int i = 0; i < spokes; ++i) {
        const auto turned = stage.move({}, {.roll = 2 * pi * i / spokes});
        // Both ends are buried, one in the hub ring and the other in the outer ring, which starts
        // at root - 0.17.
        tube(stage, {up * 0.15F, {0.06, root / 2, 0}, up * (root - 0.1F)}, 0.065F, 0.045F, metal);
    }
}

} // namespace art::scenes
