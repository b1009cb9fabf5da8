/*
 * Builds church stonework and furniture from boxes, lathes, tubes and sheets added to the stage.
 * The functions keep no state and do not call one another. A caller fits them together through
 * shared measures, such as the `half` that both `lancetWidth` and `pointedArch` take. The angel
 * and the pew first move the stage to where they stand, so the numbers after that are local to the
 * piece.
 */
#include "art/scenes/kit/Gothic.hpp"

#include "art/scenes/kit/Building.hpp"
#include "art/scenes/kit/Wares.hpp"

namespace art::scenes {

// Each side of the arch is an arc of radius 2 * half about the opposite springing point, so this
// is Pythagoras less the offset of that centre. With half 1 it gives 1 at rise 0, 0.73 at rise 1
// and 0 at the apex, near 1.73. Above the apex it turns negative, down to -half.
float lancetWidth(float half, float rise) {
    return std::sqrt(std::max(0.0F, square(2 * half) - square(std::max(rise, 0.0F)))) - half;
}

void pointedArch(Stage& stage, Vec3 springing, float half, float stone, float depth) {
    // A 60 degree arc of this radius is about 2.09 * half long, so half 1 and stone 0.25 give 9
    // stones a side.
    const int count = int(half * 2.1F / stone) + 1;
    for (const float side : {-1, 1})
        for (int i = 0; i < count; ++i) {
            // 1.09 rad is a little over 60 degrees, so the two sides overlap at the crown and
            // leave no gap.
            const float angle = (i + 0.5F) / count * 1.09F;
            const auto local = stage.move(springing - Vec3{side * half, 0, 0}, {.roll = side * angle});
            box(stage, {side * (2 * half + stone / 2), 0, 0}, {stone * 1.1F, (2 * half + stone) * 1.07F / count, depth},
                carvedStone.varied(0.25F), 0.025F, 0.01F);
            // The inner moulding reaches 0.3 * stone into the opening, which is narrower by that
            // much than `lancetWidth` says.
            box(stage, {side * 2 * half, 0, 0}, {stone * 0.6F, 2.2F * half / count, depth * 0.5F}, carvedStone, 0.04F);
        }
}

Vec3 clusteredPier(Stage& stage, Vec3 foot, float height, bool whole) {
    box(stage, foot + up * 0.1F, {0.72, 0.3, 0.72}, limestone, 0.04F, 0.02F);
    lathe(stage, foot + up * 0.25F, 1, {{0.33, 0}, {0.34, 0.06}, {0.27, 0.1}, {0.29, 0.16}, {0.2, 0.2}}, carvedStone);
    // A height of 3 gives 7 drums of 0.43 each. Below 0.42 there are none, and the pier is just
    // its base.
    const int drums = int(height / 0.42F);
    for (int drum = 0; drum < drums; ++drum) {
        const Vec3 base = foot + up * (drum * height / drums);
        cylinder(stage, base, 0.21F, height / drums, limestone, 14);
        // The shafts stop 0.005 short of the drum's height, which leaves a fine joint at each
        // course.
        for (int i = 0; i < 6; ++i)
            cylinder(stage, base + around(i * pi / 3) * 0.2F, 0.065F, height / drums - 0.005F, carvedStone, 8);
    }
    if (whole) {
        lathe(stage, foot + up * (height - 0.36F), 1, {{0.29, 0}, {0.25, 0.06}, {0.28, 0.18}, {0.37, 0.3}},
              carvedStone);
        for (int i = 0; i < 10; ++i)
            blob(stage, foot + around(i * pi / 5) * 0.31F + up * (height - 0.17F), 0.065F, carvedStone, 0.5F, 5);
        box(stage, foot + up * (height - 0.04F), {0.72, 0.1, 0.72}, carvedStone, 0.02F, 0.01F);
    }
    return foot + up * height;
}

void readingAngel(Stage& stage, Vec3 foot) {
    const Material marble = Material{Surface::Plain, rgb(0xf0e8e4)}.varied(0).withoutItems();
    box(stage, foot + up * 0.3F, {0.6, 0.6, 0.6}, limestone, 0.03F, 0.01F);
    box(stage, foot + up * 0.62F, {0.72, 0.1, 0.72}, carvedStone, 0.03F, 0.01F);
    const auto local = stage.move(foot + up * 0.66F, {0.55F});
    sheet(stage, 90, 24, marble, [](float u, float v) {
        const Vec3 section = along(
            {{0.29, 0, 0}, {0.22, 0.3, 0}, {0.18, 0.65, 0}, {0.135, 0.88, 0}, {0.19, 1.12, 0}, {0.05, 1.25, 0}}, v);
        // The folds fade out towards the neck. 13 whole waves go round, so the edges at u 0 and 1
        // meet; a fraction would leave a step.
        const float folds = 1 + 0.12F * (1 - v) * std::sin(u * 26 * pi + v * 5);
        return around(2 * pi * u) * Vec3{1, 1, 0.8} * (section.x * folds) + up * section.y;
    });
    blob(stage, {0, 1.33, -0.04}, {0.078, 0.1, 0.085}, marble);
    blob(stage, {0, 1.315, -0.122}, {0.012, 0.024, 0.016}, marble);
    hoop(stage, {0, 1.36, 0.1}, 0.17F, 0.012F, brass.withoutItems(), towardsEye);
    for (int i = 0; i < 15; ++i) {
        const Vec3 out = around(i * 0.3F - 0.53F);
        tube(stage,
             {{0, 1.44, -0.07},
              out * 0.085F + Vec3{0, 1.39, -0.04},
              out * 0.095F + up * 1.28F,
              out * 0.12F + up * 1.16F},
             0.026F, 0.018F, marble.coloured(rgb(0xb8aca8)));
    }
    hoop(stage, up * 0.87F, 0.128F, 0.018F, marble.coloured(rgb(0xb8aca8)));
    for (const float side : {-1, 1}) {
        tube(stage, {{side * 0.15F, 1.14, 0}, {side * 0.22F, 0.92, -0.06}, {side * 0.11F, 0.9, -0.26}}, 0.055F, 0.045F,
             marble);
        blob(stage, {side * 0.032F, 1.34, -0.115}, {0.016, 0.005, 0.006}, granite.withoutItems(), 0, 4);
        const Path bone{{side * 0.08F, 1.1, 0.13},
                        {side * 0.22F, 1.45, 0.18},
                        {side * 0.36F, 1.58, 0.2},
                        {side * 0.47F, 1.42, 0.22}};
        tube(stage, bone, 0.045F, 0.035F, marble);
        for (int i = 0; i < 27; ++i) {
            // Integer division makes three rows of nine feathers. The row nearest the body of the
            // wing is longest, and each later one is shorter and lies 0.02 nearer the eye, so that
            // all three show.
            const float t = i % 9 / 8.0F, reach = (0.16F + 0.3F * t) * (1 - i / 9 * 0.32F);
            const auto feather = stage.move(along(bone, t) + towardsEye * (i / 9 * 0.02F), {.roll = side * 0.1F * t});
            blob(stage, up * -reach, {0.04, reach, 0.016}, marble.varied(0.15F), 0, 5);
        }
    }
    openBook(stage, {0, 0.96, -0.29}, 0.34F, {.pitch = -0.45F});
}

void pew(Stage& stage, Vec3 base, Turn turn) {
    const auto local = stage.move(base, turn);
    const Material wood = paleWood.mossy(0.15F);
    planks(stage, up * 0.36F, {1.2, 0.05, 0.36}, 2, 2, wood);
    planks(stage, {0, 0.62, 0.19}, {1.2, 0.3, 0.04}, 1, 2, wood);
    for (const float x : {-0.6F, 0.6F}) {
        // The quarter turn lays the profile's x along the depth of the pew, which puts its tall
        // part beside the back rest.
        const auto end = stage.move({x, 0, 0}, {pi / 2});
        slab(stage, {}, {{-0.2, -0.1}, {0.24, -0.1}, {0.24, 0.75}, {0.14, 0.9}, {0.02, 0.62}, {-0.2, 0.54}}, 0.06F,
             wood);
        blob(stage, {0.14, 0.92, 0}, 0.05F, wood, 0, 5);
    }
}

} // namespace art::scenes
