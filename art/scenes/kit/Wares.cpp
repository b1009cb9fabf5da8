/*
 * Models household props by turning profiles, bending sheets and joining boxes and tubes. Many are
 * described at unit size: stage.move sets up a local frame at the base, often scaled by height or
 * radius, which lasts as long as the object it returns, so that object needs a name although
 * nothing reads it. Random draws come in a fixed order, and an added one alters those after it.
 * Functions that return a point give it in the caller's frame, ready for something to stand on.
 */
#include "art/scenes/kit/Wares.hpp"

namespace art::scenes {
namespace {

constexpr Material writtenPaper = paper.patterned(patterns::writing).varied(0.1F);
constexpr Material cork = Material{Surface::Plain, rgb(0xa87c4c)}.varied(0.3F).withoutItems();

// Takes the caller's source by reference, so the colour counts as one of the caller's own draws.
Material leather(Random& random) {
    return {Surface::Plain,
            random.colour({0x8a3430, 0x2f5c68, 0x52683c, 0x94602c, 0x54406c, 0x344874, 0xa88444, 0x643a28})};
}

// Measured for a bottle of height 1, with the profile as pairs of radius and height. A
// `labelRadius` of 0 means no label; otherwise it is slightly more than the body's radius, so that
// the paper clears the glass.
struct Flask {
    Outline profile;
    float neck, labelRadius;
};

// Only shapes with straight sides between 0.2 and 0.47 of the height have a label, because the
// label is bent around a plain cylinder there.
const Flask flasks[] = {
    {{{0, 0}, {0.2, 0.01}, {0.21, 0.1}, {0.21, 0.52}, {0.08, 0.68}, {0.065, 0.88}, {0.09, 0.92}}, 0.07F, 0.23F},
    {{{0, 0}, {0.2, 0.02}, {0.33, 0.27}, {0.23, 0.52}, {0.08, 0.64}, {0.07, 0.86}, {0.1, 0.92}}, 0.07F, 0},
    {{{0, 0}, {0.29, 0.01}, {0.3, 0.1}, {0.3, 0.65}, {0.22, 0.78}, {0.24, 0.88}}, 0.23F, 0.325F},
    {{{0, 0}, {0.3, 0.02}, {0.29, 0.12}, {0.09, 0.62}, {0.07, 0.86}, {0.1, 0.92}}, 0.07F, 0},
    {{{0, 0}, {0.22, 0.04}, {0.26, 0.24}, {0.11, 0.45}, {0.17, 0.6}, {0.07, 0.76}, {0.08, 0.9}}, 0.07F, 0},
    {{{0, 0}, {0.13, 0.01}, {0.14, 0.1}, {0.14, 0.7}, {0.09, 0.8}, {0.11, 0.9}}, 0.09F, 0.155F},
};

} // namespace

void bottle(Stage& stage, Vec3 base, float height, float glowing) {
    Random random = stage.random(base, 2);
    const Flask flask = random.among(flasks);
    const auto local = stage.move(base, {random(-0.4F, 0.4F)}, height);
    const Vec3 colour = random.colour({0x3fa070, 0xd08c28, 0x3a86b8, 0xb83a48, 0x8454b0, 0x8aa038, 0x2f9a9a, 0xa85c22});
    lathe(stage, {}, 1, flask.profile,
          Material{Surface::Glass, colour}.glowing(glowing * random(0.5F, 1.4F)).withoutItems(), 14);
    // The cork starts at 0.86, below the lip at 0.92 or lower down, so it appears to sit inside
    // the neck.
    lathe(stage, {}, 1, {{flask.neck, 0.86}, {flask.neck * 1.1F, 0.98}, {flask.neck, 1}, {0, 1}}, cork, 10);
    hoop(stage, up * 0.82F, flask.neck + 0.01F, 0.014F, twine);
    if (flask.labelRadius > 0)
        sheet(stage, 6, 1, writtenPaper.withoutItems(), [&](float u, float v) {
            // The label wraps 1.5 radians, about 86 degrees, around the body. Adding base.x to the
            // pattern's position gives bottles side by side different writing.
            return SheetPoint{around((u - 0.5F) * 1.5F - pi / 2) * flask.labelRadius + up * (0.2F + v * 0.27F),
                              {u * 0.08F + base.x, v * 0.062F, std::abs(u - 0.5F) * 1.3F}};
        });
}

void crock(Stage& stage, Vec3 base, float height) {
    Random random = stage.random(base, 2);
    const Material glaze =
        china.coloured(random.colour({0xb8a480, 0xa05c38, 0x4c7490, 0x6a8058, 0x8c4438})).withoutItems();
    const auto local = stage.move(base, {random.chance(0.5F) ? 0.3F : pi - 0.3F});
    const float belly = random(0.3F, 0.42F), neck = random(0.14F, 0.28F);
    // The profile turns back at the rim and ends lower on the axis, which makes the mouth look
    // hollow.
    lathe(stage, {}, height,
          {{0, 0}, {belly * 0.65F, 0.02}, {belly, 0.42}, {neck, 0.8}, {neck + 0.05F, 0.98}, {neck, 0.97}, {0, 0.7}},
          glaze.patterned(patterns::bands), 16);
    // A narrow neck makes a jug with a handle, whose lower end is sunk in the belly. A wide one
    // gets a knobbed lid, which rises to 0.95 + 0.18 = 1.13 of `height`, so allow room above.
    if (neck < 0.21F)
        tube(stage,
             {Vec3{neck, 0.85, 0} * height, Vec3{belly + 0.1F, 0.78, 0} * height, Vec3{belly - 0.02F, 0.4, 0} * height},
             height * 0.035F, height * 0.035F, glaze);
    else
        lathe(stage, up * (height * 0.95F), height, {{neck + 0.04F, 0}, {0.05, 0.08}, {0.06, 0.15}, {0, 0.18}}, glaze,
              12);
}

void bowl(Stage& stage, Vec3 base, float radius, const Material& material) {
    lathe(stage, base, radius,
          {{0, 0}, {0.5, 0}, {0.55, 0.1}, {0.9, 0.4}, {1, 0.7}, {0.9, 0.68}, {0.6, 0.25}, {0, 0.15}},
          material.withoutItems());
}

void plate(Stage& stage, Vec3 base, float radius) {
    // The centre is lifted by one radius so that the lower rim rests near `base`. A pitch of -pi /
    // 2 would stand the plate upright; the 0.2 leans it by about 11 degrees.
    const auto local = stage.move(base + up * radius, {.pitch = 0.2F - pi / 2}, radius);
    const Material trim = china.coloured(stage.random({}).colour({0x3c64a0, 0x3c64a0, 0xa84838, 0x58804c}));
    lathe(stage, {}, 1, {{0, 0}, {0.6, 0}, {0.7, 0.08}, {1, 0.14}}, china.withoutItems());
    hoop(stage, up * 0.12F, 0.88F, 0.045F, trim);
    blob(stage, {}, {0.3, 0.02, 0.3}, trim, 0.7F);
}

void book(Stage& stage, Vec3 base, float height, float thickness, Turn turn) {
    Random random = stage.random(base, 2);
    const auto local = stage.move(base, turn);
    const Material cover = leather(random).varied(0.05F);
    const float depth = height * 0.7F;
    box(stage, {0, height / 2, 0.004}, {thickness * 0.8F, height * 0.96F, depth * 0.96F}, paper, 0.003F);
    // The boards span 0.38 to 0.5 of the thickness on each side, and the pages reach 0.4, so they
    // overlap without a gap and the book is exactly `thickness` wide.
    for (const float side : {-0.44F, 0.44F})
        box(stage, {side * thickness, height / 2, 0}, {thickness * 0.12F, height, depth}, cover);
    box(stage, {0, height / 2, -depth / 2}, {thickness * 0.98F, height * 0.99F, 0.026}, cover);
    // The bands are 0.032 deep against the spine's 0.026, so they stand out from it by 0.003.
    for (const float y : {0.12F, random(0.18F, 0.3F), 0.88F})
        box(stage, {0, height * y, -depth / 2}, {thickness * 0.9F, 0.007, 0.032}, brass);
    if (random.chance(0.7F))
        box(stage, {0, height * 0.66F, -depth / 2 - 0.012F}, {thickness * 0.6F, height * 0.16F, 0.006},
            random.chance(0.5F) ? brass : paper);
}

Vec3 bookPile(Stage& stage, Vec3 base, int count, float length) {
    Random random = stage.random(base, 3);
    for (int i = 0; i < count; ++i) {
        const float thickness = length * random(0.14F, 0.24F), own = length * random(0.85F, 1.1F);
        // A book's origin is at its foot. Once rolled on its side it needs half its thickness of
        // lift to rest on the pile, and half its length of shift to be centred.
        const auto local = stage.move(base + up * (thickness / 2), {random(-0.35F, 0.35F)});
        book(stage, {own / 2, 0, 0}, own, thickness, {.roll = pi / 2});
        // `base` is a copy that serves as the running top of the pile, so a count of 0 returns it
        // unchanged.
        base.y += thickness;
    }
    return base;
}

void openBook(Stage& stage, Vec3 base, float width, Turn turn) {
    const auto local = stage.move(base, turn, width / 0.54F);
    box(stage, {}, {0.54, 0.02, 0.36}, {Surface::Plain, rgb(0x742c28)});
    for (const float side : {-1, 1})
        for (int page = 0; page < 4; ++page)
            sheet(stage, 12, 8, writtenPaper.withoutItems(), [&](float u, float v) {
                // The page rises steeply from the spine, peaks about a third of the way out and
                // sinks towards the edge. Later pages lie higher and are slightly narrower, so the
                // edges of those beneath show.
                const float lift =
                    0.012F + page * 0.005F + std::sin(std::pow(u, 0.6F) * 2.9F) * (0.012F + page * 0.007F);
                return SheetPoint{
                    {side * u * (0.258F - page * 0.004F), lift, v * 0.33F - 0.165F},
                    {side * u * 0.25F, v * 0.33F, std::max(std::abs(u - 0.54F) * 1.45F, std::abs(v - 0.5F) * 1.22F)}};
            });
    tube(stage, {{0, 0.035, 0.1}, {0.005, 0.035, -0.16}, {0.02, -0.01, -0.24}}, 0.005F, 0.006F, cloth(0xb02830));
}

void note(Stage& stage, Vec3 top, float width, float height, Turn turn) {
    const auto local = stage.move(top, turn);
    sheet(stage, 6, 8, writtenPaper, [&](float u, float v) {
        return SheetPoint{{(u - 0.5F) * width, -v * height, -v * v * (0.005F + u * 0.018F)},
                          {u * width + top.x, v * height, std::max(std::abs(u - 0.5F), std::abs(v - 0.5F)) * 1.3F}};
    });
    // Only a note with no pitch at all gets a pin; one that is tilted or laid flat goes without.
    if (turn.pitch == 0)
        blob(stage, {0, -0.012, -0.004}, 0.008F, brass, 0, 3);
}

Vec3 barrel(Stage& stage, Vec3 base, float height, const Material& material) {
    constexpr int staves = 18;
    const auto local = stage.move(base, {}, height);
    // The radius is 0.42 at the middle and 0.34 at both ends. The iron bands use it too, so they
    // follow the bulge.
    const auto radiusAt = [](float y) { return 0.42F - 0.32F * square(y - 0.5F); };
    for (int stave = 0; stave < staves; ++stave)
        sheet(stage, 3, 8, material.varied(0.3F), [&](float u, float v) {
            // Drawing in both edges of a stave leaves a visible seam between neighbours.
            const float groove = u == 0 || u == 1 ? 0.009F : 0;
            const Vec3 point = around((stave + u) * 2 * pi / staves) * (radiusAt(v) - groove) + up * v;
            return SheetPoint{point, point * Vec3{1, 0.07, 1} + stave};
        });
    for (const float y : {0.07F, 0.28F, 0.7F, 0.91F})
        lathe(stage, {}, 1, {{radiusAt(y - 0.03F) + 0.01F, y - 0.03F}, {radiusAt(y + 0.03F) + 0.01F, y + 0.03F}}, iron);
    hoop(stage, up * 0.99F, 0.33F, 0.016F, material);
    cylinder(stage, up * 0.94F, 0.335F, 0.04F, material);
    return base + up * (height * 0.98F);
}

Vec3 crate(Stage& stage, Vec3 base, Vec3 size, float yaw, const Material& material) {
    const auto local = stage.move(base, {yaw});
    const float batten = size.y * 0.14F;
    for (int i = 0; i < 3; ++i)
        box(stage, up * (size.y * (i + 0.5F) / 3), {size.x, size.y / 3 - 0.008F, size.z}, material.varied(0.3F));
    // The posts' outer faces stand 0.015 beyond the boards, whatever the size of the crate.
    for (const float x : {-0.5F, 0.5F})
        for (const float z : {-0.5F, 0.5F})
            box(stage, {x * (size.x - batten + 0.03F), size.y / 2, z * (size.z - batten + 0.03F)},
                {batten, size.y, batten}, oak);
    beam(stage, Vec3{-0.45, 0.1, -0.49} * size, Vec3{0.45, 0.9, -0.49} * size, batten * 0.8F, oak);
    return base + up * size.y;
}

void sack(Stage& stage, Vec3 base, float height, Vec3 contents) {
    const Path profile{{0, 0, 0},       {0.38, 0.04, 0}, {0.46, 0.4, 0}, {0.36, 0.8, 0},
                       {0.44, 0.84, 0}, {0.4, 0.97, 0},  {0.3, 0.86, 0}};
    sheet(stage, 36, 20, burlap.withoutItems(), [&](float u, float v) {
        const Vec3 section = along(profile, v), out = around(2 * pi * u + pi / 2);
        // The noise is sampled by direction rather than by u, so the folds match where the sheet
        // meets itself. Below, the factor v keeps the bottom edge level while the rim heaves.
        const float fold = 0.86F + 0.28F * noise(out * 3.5F + up * (section.y * 1.5F) + base * 9);
        return base + (out * (section.x * fold) + up * (section.y + (fold - 1) * 0.3F * v)) * height;
    });
    heap(stage, base + up * (height * 0.86F), height * 0.3F, height * 0.04F, {Surface::Plain, contents});
}

void basket(Stage& stage, Vec3 base, float radius) {
    stage.shows("Basket");
    lathe(stage, base, radius, {{0, 0.02}, {0.7, 0.02}, {0.9, 0.4}, {1, 0.8}}, wicker.withoutItems());
    hoop(stage, base + up * (radius * 0.8F), radius, radius * 0.07F, straw.withoutItems());
}

void heap(Stage& stage, Vec3 base, float radius, Vec3 pieceRadii, const Material& material) {
    Random random = stage.random(base, 2);
    // Enough pieces to cover the disc, and at least one. A sack's filling has a radius of 0.3 and
    // pieces of 0.04 heights: 1.2 * 0.09 / 0.0016 = 67.5, so 68 pieces. Neither the x nor the z
    // radius may be zero.
    const int count = 1 + int(1.2F * radius * radius / (pieceRadii.x * pieceRadii.z));
    for (int i = 0; i < count; ++i) {
        // The square root spreads the pieces evenly over the area instead of crowding them in the
        // middle.
        const float out = std::sqrt(float(i) / count);
        const Vec3 at = base + around(i * 2.4F) * (out * radius) +
                        up * (radius * 0.5F * (1 - out * out) + pieceRadii.y * random(0.6F, 1.3F));
        const auto local = stage.move(at, {random.angle(), random(-0.4F, 0.4F)});
        blob(stage, {}, pieceRadii, material.varied(0.35F).withoutItems(), 0.1F, pieceRadii.x > 0.025F ? 5 : 3);
    }
}

Vec3 cauldron(Stage& stage, Vec3 base, float radius, const Material& brew) {
    const auto local = stage.move(base, {}, radius);
    const Material body = iron.withoutItems();
    lathe(stage, {}, 1,
          {{0, 0}, {0.64, 0.11}, {1, 0.64}, {0.9, 1.12}, {0.79, 1.28}, {0.91, 1.38}, {0.8, 1.41}, {0.72, 1.2}}, body,
          36);
    // At this height the wall lies between about 0.74 and 0.81, so the brew's edge at 0.76 is
    // hidden in the iron.
    blob(stage, up * 1.25F, {0.76, 0.02, 0.76}, brew);
    hoop(stage, up * 0.84F, 1, 0.03F, body);
    for (int i = 0; i < 20; ++i)
        blob(stage, around(i * pi / 10) * 0.97F + up * 0.96F, 0.032F, brass, 0, 3);
    // The legs reach 0.55 radii below `base`, which is the underside of the pot: with a radius of
    // 0.4, set it 0.22 above the floor.
    for (int i = 0; i < 3; ++i) {
        const Vec3 out = around(i * 2 * pi / 3 + 0.5F);
        tube(stage, {out * 0.7F + up * 0.3F, out * 0.9F - up * 0.1F, out * 0.85F - up * 0.45F, out - up * 0.55F}, 0.13F,
             0.05F, body);
    }
    for (const float angle : {-0.5F, 0.5F - pi})
        hoop(stage, around(angle) * 1.05F + up * 0.72F, 0.19F, 0.03F, brass, around(angle));
    return base + up * (radius * 1.27F);
}

void cartwheel(Stage& stage, Vec3 centre, float radius, const Material& material) {
    const auto local = stage.move(centre, {}, radius);
    hoop(stage, {}, 0.92F, 0.075F, material, towardsEye);
    hoop(stage, {}, 0.97F, 0.05F, iron, towardsEye);
    blob(stage, {}, {0.17, 0.17, 0.22}, material);
    for (int i = 0; i < 10; ++i)
        tube(stage, {{}, Vec3{std::sin(i * pi / 5), std::cos(i * pi / 5), 0} * 0.9F}, 0.045F, 0.035F, material);
}

void ropeCoil(Stage& stage, Vec3 base, float radius) {
    // The first point lies outside the coil, near the floor, and makes the loose end.
    Path coil{base + Vec3{radius * 2.2F, 0.02, -radius}};
    // Nearly eight steps make a turn, which climbs about 0.14 radii. The rope is 0.2 thick, so the
    // turns touch.
    for (int i = 0; i < 36; ++i)
        coil.push_back(base + around(i * 0.8F - 0.6F) * (radius * (0.9F + 0.1F * std::sin(i * 0.37F))) +
                       up * (radius * (0.1F + i * 0.018F)));
    tube(stage, coil, radius * 0.1F, radius * 0.1F, straw.coloured(twine.colour * 1.4F).withoutItems());
}

void cobweb(Stage& stage, Vec3 corner, Vec3 firstEdge, Vec3 secondEdge) {
    const Material silk = Material{Surface::Leaf, rgb(0xc8ccd0)}.glowing(0.06F);
    // Takes fractions too, for the middle of a thread. The sine makes up for the straight line
    // between the edges: with equal edges at a right angle, the middle spoke is 0.71 * 1.3 = 0.92
    // long instead of 0.71.
    const auto spoke = [&](float i) { return mix(firstEdge, secondEdge, i / 5) * (1 + 0.3F * std::sin(i * pi / 5)); };
    for (int i = 0; i <= 5; ++i) {
        tube(stage, {corner, corner + spoke(i) * 1.05F}, 0.0017F, 0.0017F, silk);
        // Threads cross at 0.25, 0.42, 0.59, 0.76 and 0.93 of the spokes and sag towards the
        // corner. The last spoke has no neighbour to join.
        for (float t = 0.25F; t < 1 && i < 5; t += 0.17F)
            tube(stage, {corner + spoke(i) * t, corner + spoke(i + 0.5F) * (t * 0.9F), corner + spoke(i + 1) * t},
                 0.0014F, 0.0014F, silk);
    }
}

} // namespace art::scenes
