/*
 * Builds walls, roofs, windows, doors, stairs and fences from many small boxes, tubes and turned
 * shapes on a Stage. Larger parts are made of smaller ones: a roof is two slopes of shingles, a
 * chimney four faces of masonry, and paving is masonry laid flat. stage.move opens a local frame
 * that lasts as long as the object it returns, so that object is kept in a named variable, and
 * coordinates after it count from the new frame. Small irregularities come from generators that
 * stage.random supplies.
 */
#include "art/scenes/kit/Building.hpp"

#include "art/scenes/kit/Lights.hpp"

namespace art::scenes {
namespace {

constexpr Material mortar = Material{Surface::Plain, rgb(0x4a4238)}.varied(0).withoutItems();

/// A slope of shingles that runs down along +x and sags a little.
void shingles(Stage& stage, float length, float depth, float size, const Material& material) {
    Random random = stage.random({});
    // Lowest at 3/8 of the way down, where it is 0; it rises to 0.018 of the length at the ridge
    // and 0.05 at the eaves.
    const auto sag = [&](float x) { return 0.05F * length * square(x / length * 1.6F - 0.6F); };
    box(stage, {length / 2, -0.05, depth / 2}, {length, 0.04, depth}, darkWood);
    int row = 0;
    // Shingles are 1.1 sizes long but rows are 0.62 apart, so they overlap. Odd rows shift by half
    // the spacing, which keeps joints from lining up.
    for (float x = size * 0.4F; x < length; x += size * 0.62F, ++row)
        for (float z = row % 2 * size * 0.4F; z < depth; z += size * 0.8F) {
            const Vec3 at{x + random(-0.07F, 0.07F) * size, sag(x), z};
            // The second angle lifts the lower end, so that it lies over the row below.
            const auto local = stage.move(at, {random(-0.07F, 0.07F), random(0.16F, 0.24F)});
            box(stage, {}, {size * 1.1F, size * 0.11F, size * 0.76F}, material);
        }
    for (const float z : {-0.07F, depth + 0.03F})
        tube(stage,
             {{-0.09F * length, 0.02, z},
              {length * 0.35F, -0.06, z},
              {length * 0.7F, -0.03, z},
              {length * 1.03F, sag(length), z}},
             0.07F, 0.08F, darkWood);
}

// A power of 0 leaves the window glowing but adds no lamp.
void windowLight(Stage& stage, Vec3 centre, float power) {
    if (power > 0)
        stage.lamp(centre + towardsEye * 0.35F, rgb(0xffa850) * power, 0.12F, 0.4F);
}

} // namespace

Opening archway(Point centre, float radius, float legs) {
    return [=](float x, float y) {
        // Below the centre the height is clamped to 0, which leaves a plain test of the distance
        // to each side. With a radius of 0.5, a point 0.4 across is inside there, but outside when
        // it is also 0.4 above the centre.
        return y > centre.y - legs && std::hypot(x - centre.x, std::max(0.0F, y - centre.y)) < radius;
    };
}

void masonry(Stage& stage, Point from, Point to, float course, const Material& material, const Opening& opening) {
    for (float y = from.y; y < to.y - 0.01F; y += course) {
        // Each course has its own generator, so stones cut at an opening in one course do not
        // shift the draws of the next.
        Random random = stage.random({from.x, y, 0});
        for (float x = from.x, width = 0; x < to.x - 0.02F; x += width) {
            width = std::min(course * random(1.1F, 2.3F), to.x - x);
            // Stones are cut short at an opening.
            while (opening && width > course * 0.4F && opening(x, y + course / 2) != opening(x + width, y + course / 2))
                width *= 0.8F;
            const Vec3 centre{x + width / 2, y + course / 2, random(-0.014F, 0.014F)};
            // A stone that still straddles the edge is kept or left out by its middle.
            if (opening && opening(centre.x, centre.y))
                continue;
            box(stage, centre, {width - 0.008F, course - 0.008F, 0.2}, material, course * 0.17F, course * 0.06F);
            // The mortar stops short of the wall's ends, where it would show round a corner.
            const float left = std::max(x, from.x + 0.04F) - centre.x,
                        right = std::min(x + width, to.x - 0.04F) - centre.x;
            slab(stage, centre, {{left, -course / 2}, {right, -course / 2}, {right, course / 2}, {left, course / 2}},
                 0.11F, mortar);
        }
    }
}

void wall(Stage& stage, Point from, Point to, const Material& material, const Opening& opening) {
    // Without an opening one strip spans the whole wall, which makes it a single box; with one,
    // narrow strips follow the outline.
    const float strip = opening ? 0.04F : to.x - from.x;
    constexpr float step = 0.02F;
    for (float x = from.x; x < to.x - 0.001F; x += strip)
        for (float bottom = from.y, top; bottom < to.y; bottom = top + step) {
            // Climbs to the next opening or the top. Inside an opening top stays at bottom, no box
            // is made, and the outer loop moves up one step.
            for (top = bottom; top < to.y && !(opening && opening(x + strip / 2, top));)
                top += step;
            // Strips overlap by 0.004 to leave no cracks, and share one unvaried material so that
            // they read as one wall.
            if (top > bottom)
                box(stage, {x + strip / 2, (bottom + top) / 2, 0}, {strip + 0.004F, top - bottom, 0.1},
                    material.varied(0), 0);
        }
}

void planks(Stage& stage, Vec3 centre, Vec3 size, int axis, int count, const Material& material) {
    Random random = stage.random(centre, 2);
    for (int i = 0; i < count; ++i) {
        Vec3 at = centre + random.within(0.004F), board = size;
        // Leaves a gap of 0.006 between boards: three boards across 0.6 are 0.194 wide, with
        // middles at -0.2, 0 and 0.2.
        board[axis] = size[axis] / count - 0.006F;
        at[axis] += size[axis] * ((i + 0.5F) / count - 0.5F);
        box(stage, at, board, material.varied(0.3F));
    }
    // A dark core closes the gaps between the boards. It is 0.03 smaller each way, and the lower
    // limit keeps it from vanishing in boards as thin as a shutter's.
    box(stage, centre, higher(size - 0.03F, 0.004F), material.coloured(material.colour * 0.15F), 0);
}

void paving(Stage& stage, Vec3 centre, float width, float depth, float stone, const Material& material) {
    // The stones are 0.2 thick and centred on the wall's plane, so sinking that plane by 0.1
    // brings their tops to the given height.
    const auto flat = stage.move(centre - up * 0.1F, {.pitch = pi / 2});
    masonry(stage, {-width / 2, -depth / 2}, {width / 2, depth / 2}, stone, material);
}

void arch(Stage& stage, Vec3 centre, float radius, float legs, float stone, const Material& material) {
    Random random = stage.random(centre);
    // Doubling makes the count even, so one stone stands exactly at the top as the keystone. A
    // radius of 0.5 with stones of 0.2 gives 10 steps of 18 degrees, with the keystone at i = 5.
    const int count = int(pi * radius / stone * 0.6F + 1) * 2;
    for (int i = 0; i <= count; ++i) {
        const auto local = stage.move(centre, {.roll = pi * i / count});
        const float reach = stone * (i == count / 2 ? 1.6F : random(1.1F, 1.35F));
        // The height is the arc length per step, taken a little outside the opening, so neighbours
        // meet there. Stones reach 0.02 into the opening to cover its edge.
        box(stage, {radius + reach / 2 - 0.02F, 0, 0}, {reach, pi * (radius + stone * 0.45F) / count, 0.3}, material,
            0.025F, 0.01F);
    }
    int row = 0;
    for (float y = stone; y < legs + 0.05F; y += stone, ++row)
        for (const float side : {-1, 1}) {
            // Long and short stones alternate down the legs, as in bonded masonry.
            const float reach = stone * (row % 2 ? 1.1F : 1.55F);
            box(stage, centre + Vec3{side * (radius + reach / 2 - 0.02F), -y, 0}, {reach, stone, 0.3}, material, 0.025F,
                0.01F);
        }
}

void roof(Stage& stage, Vec3 ridge, float reach, float drop, float depth, const Material& material, float shingle) {
    for (const bool right : {true, false}) {
        // The second slope is turned half round, which also reverses its z, so it starts from the
        // far end to cover the same depth.
        const auto slope =
            stage.move(ridge + Vec3{0, 0, right ? 0 : depth}, {right ? 0 : pi, -std::atan2(drop, reach)});
        shingles(stage, std::hypot(reach, drop), depth, shingle, material);
    }
    // Ridge tiles are a tenth longer than their spacing and taper, so each one's narrow end slips
    // into the next.
    for (float z = 0; z < depth; z += shingle)
        tube(stage, {ridge + Vec3{0, 0.04, z}, ridge + Vec3{0, 0.02, z + shingle * 1.1F}}, shingle * 0.36F,
             shingle * 0.3F, material);
}

void turretRoof(Stage& stage, Vec3 base, float radius, float height, const Material& material, float shingle) {
    // Falls faster than a straight cone, which gives a hollow curve: halfway up, 0.39 of the
    // radius is left.
    const auto radiusAt = [&](float rise) { return radius * std::pow(1 - rise, 1.35F); };
    lathe(stage, base, 1, {{radius * 0.94F, 0}, {radiusAt(0.5F) * 0.9F, height / 2}, {0, height}}, darkWood);
    // Stopping below 0.95 keeps rise + 0.04 under 1; beyond that, radiusAt would raise a negative
    // number to a fraction and give NaN.
    for (float rise = 0; rise < 0.95F; rise += shingle * 0.55F / std::hypot(radius, height)) {
        const int count = 4 + int(2 * pi * radiusAt(rise) / (shingle * 0.75F));
        // The local steepness, from the radius lost over the next 0.04 of the rise. Subtracting it
        // from 0.2 below lifts the shingles' lower ends off the curve.
        const float slope = std::atan2(height * 0.04F, radiusAt(rise) - radiusAt(rise + 0.04F));
        for (int i = 0; i < count; ++i) {
            // The extra turn grows with height and staggers the joints between rows.
            const float angle = 2 * pi * i / count + rise * 40;
            const auto local =
                stage.move(base + around(angle) * radiusAt(rise) + up * (rise * height), {angle, 0.2F - slope});
            box(stage, {}, Vec3{1.1, 0.11, 0.74} * shingle, material);
        }
    }
    lathe(stage, base + up * (height * 0.93F), shingle, {{0.4, 0}, {0.1, 0.7}, {0.3, 1.1}, {0.06, 1.5}, {0, 2.4}},
          copper, 10);
}

void roundWall(Stage& stage, Vec3 base, float radius, float height, float course, const Material& material) {
    // At least six stones, so that a thin column still looks round. A radius of 1 with courses of
    // 0.2 gives 18.
    const int count = std::max(6, int(2 * pi * radius / (course * 1.7F)));
    // The mortar core lies 0.05 behind the stone faces and ends 0.03 below the top, so it shows
    // just in the joints.
    lathe(stage, base, 1, {{radius - 0.05F, 0}, {radius - 0.05F, height - 0.03F}}, mortar);
    for (int row = 0; row * course < height - 0.01F; ++row)
        for (int i = 0; i < count; ++i) {
            // Each row turns by 0.45 of a stone, so upright joints do not run through.
            const auto local = stage.move(base + up * ((row + 0.5F) * course), {2 * pi * (i + row * 0.45F) / count});
            // Centred 0.09 inside and 0.18 deep, so the outer face sits exactly at the radius.
            box(stage, {radius - 0.09F, 0, 0}, {0.18, course - 0.008F, 2 * pi * radius / count - 0.012F}, material,
                course * 0.17F, course * 0.06F);
        }
}

void chimney(Stage& stage, Vec3 base, float width, float height, const Material& material) {
    for (int side = 0; side < 4; ++side) {
        // Set in by half the masonry's thickness, so that the outer faces are `width` apart.
        const auto face = stage.move(base - around((side + 1) * pi / 2) * (width / 2 - 0.1F), {side * pi / 2});
        // masonry lays whole courses, so the course is fitted to the height: 1.0 becomes seven
        // courses of 0.143. The height must be at least 0.07, or the count rounds to 0.
        masonry(stage, {-width / 2, 0}, {width / 2, height}, height / std::round(height / 0.14F), material);
    }
    box(stage, base + up * (height + 0.03F), {width + 0.12F, 0.09, width + 0.12F}, material, 0.03F, 0.01F);
    // The profile turns back down at the end, which makes the pot hollow.
    lathe(stage, base + up * height, width, {{0.28, 0}, {0.2, 0.55}, {0.27, 0.66}, {0.18, 0.68}, {0.16, 0.3}},
          terracotta.withoutItems());
    smoke(stage, base + up * (height + width), {-0.55, 1.2, 0}, width * 0.4F,
          stage.mood.skyLight + stage.mood.sun * 0.09F);
}

void roundWindow(Stage& stage, Vec3 centre, float radius, float power) {
    blob(stage, centre, {radius, radius, 0.02}, glow(0xffa840, 1.9F));
    hoop(stage, centre, radius, radius * 0.17F, darkWood, towardsEye);
    hoop(stage, centre + towardsEye * 0.03F, radius * 0.4F, 0.014F, darkWood, towardsEye);
    for (int i = 0; i < 6; ++i) {
        // Starts upright and steps by 60 degrees; the bars run from the inner hoop at 0.4 of the
        // radius to the frame.
        const Vec3 spoke{std::sin(i * pi / 3) * radius, std::cos(i * pi / 3) * radius, 0};
        tube(stage, {centre + spoke * 0.4F + towardsEye * 0.03F, centre + spoke + towardsEye * 0.03F}, 0.014F, 0.014F,
             darkWood);
    }
    windowLight(stage, centre, power);
}

void shutteredWindow(Stage& stage, Vec3 centre, float width, float height, const Material& shutters, float power) {
    const auto local = stage.move(centre);
    box(stage, {}, {width, height, 0.02}, glow(0xffa840, 1.7F));
    for (const float t : {-0.5F, 0.0F, 0.5F})
        box(stage, {t * width, 0, -0.025}, {t == 0 ? 0.028F : 0.06F, height, 0.05}, darkWood);
    // The last of these is the thicker head of the frame; the sill below takes the place of a
    // bottom bar.
    for (const float t : {-0.17F, 0.17F, 0.5F})
        box(stage, {0, t * height, -0.025}, {width + 0.06F, t < 0.4F ? 0.022F : 0.07F, 0.05}, darkWood);
    box(stage, {0, -height / 2, -0.07}, {width + 0.2F, 0.06, 0.2}, oak);
    for (const float side : {-1, 1}) {
        const auto hinge = stage.move({side * (width / 2 + 0.03F), 0, -0.04}, {-side * 0.25F});
        // Offset by half the shutter's width, so its inner edge lies on the hinge and the turn
        // swings the outer edge.
        planks(stage, {side * width * 0.22F, 0, 0}, {width * 0.44F, height, 0.03}, 0, 3, shutters);
        for (const float y : {-0.3F, 0.3F})
            box(stage, {side * width * 0.22F, y * height, -0.02}, {width * 0.42F, 0.04, 0.02}, shutters);
    }
    // The hinge frames have ended by now, so the origin is the window's centre again.
    windowLight(stage, {}, power);
}

void leadedLight(Stage& stage, Vec3 centre, float radius, float legs) {
    const auto local = stage.move(centre);
    // Slightly larger than the opening, so the ends of the leads disappear into the stone around
    // it.
    const Opening pane = archway({0, 0}, radius + 0.05F, legs + 0.03F);
    const Material bar = darkWood.withoutItems();
    box(stage, {0, (radius - legs) / 2, 0}, {0.035, radius + legs, 0.04}, bar);
    box(stage, {}, {radius * 2, 0.035, 0.04}, bar);
    // y is the height at the middle. Starting well below the legs lets slanting lines reach the
    // bottom corners.
    for (float y = -legs - 2 * radius; y < radius * 2.5F; y += 0.24F)
        for (const float slope : {-1.3F, 1.3F}) {
            Path inside;
            // Finds the part of the line within the pane by sampling. The shape is convex, so that
            // part is unbroken and its first and last points are enough.
            for (float x = -radius - 0.04F; x < radius + 0.05F; x += 0.02F)
                if (pane(x, y + x * slope))
                    inside.emplace_back(x, y + x * slope, 0.02);
            if (inside.size() > 1)
                tube(stage, {inside.front(), inside.back()}, 0.0045F, 0.0045F, iron);
        }
}

void door(Stage& stage, Vec3 threshold, float width, float height, const Material& material, const Material& stone) {
    const auto local = stage.move(threshold);
    const float radius = width / 2;
    for (int i = -2; i <= 2; ++i) {
        // Lowers the outer boards to suggest a round top: for a width of 1, the outermost end 0.12
        // lower. Their square corners stay within the arch stones.
        const float top = height - radius * (i * i * 0.06F);
        box(stage, {i * width / 5, top / 2, -0.04}, {width / 5 - 0.006F, top, 0.06}, material.varied(0.25F));
    }
    arch(stage, {0, height - radius, 0}, radius, height - radius, width * 0.22F, stone);
    hoop(stage, {radius * 0.55F, height * 0.45F, -0.09}, 0.05F, 0.012F, brass, towardsEye);
    for (const float y : {0.22F, 0.66F})
        box(stage, {-radius * 0.3F, height * y, -0.08}, {width * 0.66F, 0.045, 0.02}, iron);
}

void stairs(Stage& stage, Vec3 foot, float width, int count, const Material& material, float rise, float tread) {
    // Each step is one and a half treads deep, so its back half-tread lies beneath the next step
    // and no gap shows.
    for (int i = 0; i < count; ++i)
        box(stage, foot + Vec3{0, (i + 0.5F) * rise, (i + 0.75F) * tread}, {width, rise, tread * 1.5F}, material, 0.03F,
            0.01F);
}

void ladder(Stage& stage, Vec3 foot, Vec3 top, float width, const Material& material) {
    const Vec3 side{width / 2, 0, 0};
    stage.shows("Ladder");
    beam(stage, foot - side, top - side, 0.05F, material);
    beam(stage, foot + side, top + side, 0.05F, material);
    // A length of 2 gives 7 rungs. Below 0.27 there are none, and the division in the loop is not
    // reached.
    const int rungs = int(length(top - foot) / 0.27F);
    for (int i = 0; i < rungs; ++i) {
        const Vec3 middle = mix(foot, top, (i + 0.6F) / rungs);
        tube(stage, {middle - side * 1.2F, middle + side * 1.2F}, 0.018F, 0.018F, material);
    }
}

void picketFence(Stage& stage, Vec3 from, Vec3 to, float height, const Material& material) {
    Random random = stage.random(from);
    const Vec3 run = to - from;
    // Adding 1 keeps the count above 0 for the division below. With a length of 2 and a height of
    // 1 it is 8, so nine pickets stand 0.25 apart.
    const int count = int(length(run) / (height * 0.26F)) + 1;
    for (int i = 0; i <= count; ++i) {
        // The frame is scaled by the height, so the picket's outline is given for a fence of
        // height 1. Its foot goes 0.2 below the ground line.
        const auto local =
            stage.move(mix(from, to, float(i) / count), {std::atan2(run.z, run.x), random(-0.07F, 0.07F)}, height);
        const float top = random(0.9F, 1.05F);
        slab(stage, {}, {{-0.08, -0.2}, {0.08, -0.2}, {0.08, top - 0.1F}, {0, top}, {-0.08, top - 0.1F}}, 0.04F,
             material.varied(0.3F));
    }
    for (const float y : {0.28F, 0.68F})
        beam(stage, from + Vec3{0, y * height, 0.04}, to + Vec3{0, y * height, 0.04}, height * 0.08F, material);
}

void railing(Stage& stage, const Path& feet, float height, const Material& material) {
    for (const Vec3 foot : feet) {
        tube(stage, {foot - up * 0.2F, foot + up * height}, 0.042F, 0.036F, material);
        blob(stage, foot + up * (height + 0.02F), 0.05F, material, 0, 5);
    }
    for (const float share : {0.42F, 0.84F}) {
        Path rail = feet;
        for (Vec3& point : rail)
            point.y += height * share;
        // The thickness follows the share, so the upper rail is twice as thick as the lower.
        tube(stage, rail, 0.034F * share, 0.034F * share, material);
    }
}

void footbridge(Stage& stage, Vec3 centre, float span, float width) {
    const auto local = stage.move(centre);
    Random random = stage.random({});
    // A parabola over t from -1 to 1: 0 at both ends and 0.15 of the span in the middle.
    const auto deck = [&](float t, float z) { return Vec3{t * span / 2, span * 0.15F * (1 - t * t), z}; };
    // A step in t covers half the span times as much in x, so boards lie 0.145 apart, which is
    // also their length along the bridge.
    for (float t = -1; t < 1.05F; t += 0.29F / span) {
        // The slope of the deck curve is -0.6 t, so this angle lays each board along it.
        const auto board = stage.move(deck(t, 0), {random(-0.04F, 0.04F), -std::atan(t * 0.6F)});
        box(stage, {}, {0.145, 0.05, width * random(1.04F, 1.16F)}, paleWood.varied(0.3F).mossy(0.08F));
    }
    for (const float z : {-width / 2, width / 2}) {
        railing(stage, {deck(-0.95F, z), deck(-0.33F, z), deck(0.33F, z), deck(0.95F, z)}, 0.46F, paleWood);
        tube(stage,
             {deck(-1, z) - up * 0.08F, deck(-0.4F, z) - up * 0.08F, deck(0.4F, z) - up * 0.08F,
              deck(1, z) - up * 0.08F},
             0.06F, 0.06F, darkWood);
    }
}

} // namespace art::scenes
