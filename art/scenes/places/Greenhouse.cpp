/*
 * Models a glasshouse with a rounded far end, a tiered fountain, planting and a laid tea table,
 * and describes it as a Place. describeGreenhouse hands over build with a mood and lists of items,
 * and build runs the helpers in turn on one Stage. setLight has to come first, because beds,
 * lanterns and build itself turn picture positions into room positions through stage.camera. Small
 * builders such as curl, rosette and flowering are reused by the larger ones. The value from
 * stage.move is held in a local so that its frame lasts to the end of the scope, and frames nest.
 */
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material whiteIron = Material{Surface::Glaze, rgb(0xf0f4ec)}.glowing(0.4F).varied(0.03F).withoutItems();
constexpr Material marble = Material{Surface::Plaster, rgb(0xfcf0e0)}.varied(0.08F);
constexpr Material mint = paintedWood(0x78b8a0);
constexpr Material jet = Material{Surface::Glaze, rgb(0xc8ecf4)}.glowing(0.9F).withoutItems();
// halfSpan is the radius of the roof arch and also of the apse's plan, which is why the two meet
// without a step. The crown stands at springing + halfSpan = 5.6 and the back of the apse at
// apseDepth + halfSpan = 11.3.
constexpr float halfSpan = 2.7F, springing = 2.9F, apseDepth = 8.6F;
constexpr Vec3 pool{0.2, 0, 6.1};
// flowering draws from the whole list, but the cake stand in teaTable takes the first three by
// index, so the order matters there.
constexpr std::array<unsigned, 5> bloomColours{0xf84880, 0xff8838, 0xf8d8f0, 0xb868e0, 0xf03838};

void setLight(Stage& stage) {
    stage.camera = {.height = 2.25F, .horizon = 700, .focal = 1250};
    // Noise is added to the depth before the ramp, so the edge of the dapple wanders instead of
    // crossing the room in a straight line. roomDepth comes to 11.4, just past the back of the
    // apse.
    stage.air = {.sunDirection{0.55, 0.9, -0.1},
                 .shadowReach = 1.1F,
                 .dapple = [](Vec3 at) { return ramp(3.3F, 3.9F, at.z + noise(at * 3) * 1.2F); },
                 .roomDepth = apseDepth + halfSpan + 0.1F,
                 .bounceReach = 0.8F,
                 .fogRate = 0.13F,
                 .shafts = 0.7F,
                 .shaftStart = 6.5F,
                 .shaftEnd = 11,
                 .moon{700, 330, 44},
                 .playDepth = 9.5F};
    stage.fillLight(pool + Vec3{0.5, 1.9, -1.5}, rgb(0xfff0d8) * 1.2F, 0.5F);
    stage.fillLight({0.3, 2.4, 3.2}, rgb(0xfff0d8) * 1.7F, 0.6F);
}

/// A spiral of wrought iron that faces -z.
void curl(Stage& stage, Vec3 centre, float size, float start, float hand) {
    Path path;
    for (int i = 0; i < 12; ++i) {
        // The radius shrinks by a thirteenth of size per point. With 12 points the last still has
        // 2/13 of the size, so the spiral does not close to a dot.
        const Vec3 at = around(start + hand * i * 0.85F) * (size * (1 - i / 13.0F));
        path.push_back(centre + Vec3{at.x, at.z, 0});
    }
    tube(stage, path, 0.016F, 0.012F, whiteIron);
}

/// A post and the quarter circle above it, on the +x side of the frame. A main rib is doubled and filled with curls.
void rib(Stage& stage, bool main) {
    const auto arc = [](float angle, float inset) {
        return Vec3{std::cos(angle), std::sin(angle), 0} * (halfSpan - inset) + up * springing;
    };
    for (const float inset : {0.0F, 0.3F}) {
        if (inset > 0 && !main)
            break;
        Path path;
        for (int i = 0; i <= 8; ++i)
            path.push_back(arc(i * pi / 16, inset));
        const float thickness = main ? 0.04F : 0.016F;
        tube(stage, path, thickness, thickness, whiteIron);
        tube(stage, {path[0] - up * springing, path[0]}, thickness, thickness, whiteIron);
    }
    if (!main)
        return;
    // The curls sit halfway between the two arcs, at inset 0.15, and in the middle of 14 equal
    // steps of the quarter circle. Their radius of 0.14 just fits the 0.15 on either side.
    for (int i = 0; i < 14; ++i)
        curl(stage, arc((i + 0.5F) * pi / 28, 0.15F), 0.14F, i * pi / 28, i % 2 ? 1 : -1);
    lathe(stage, {halfSpan - 0.3F, 0, 0}, 1,
          {{0.13, 0}, {0.1, 0.7}, {0.06, 0.85}, {0.055, 2.6}, {0.09, 2.7}, {0.06, 2.76}, {0.16, 2.92}}, whiteIron);
    curl(stage, {halfSpan - 0.6F, springing + 0.1F, 0}, 0.28F, -0.6F, 1);
}

void glasshouse(Stage& stage) {
    // Bays run from z = 8.6 towards the eye as far as 3.0, with main ribs at 8.6, 7.0, 5.4 and
    // 3.8. rib builds one side of the frame, so the half turn supplies the other.
    for (int bay = 0; bay < 15; ++bay)
        for (const float yaw : {0.0F, pi}) {
            const auto local = stage.move({0, 0, apseDepth - bay * 0.4F}, {yaw});
            rib(stage, bay % 4 == 0);
        }
    // Steps of ten degrees swing the rib round the apse. Steps 0 and 18 are left out because the
    // ribs of bay 0 already stand there.
    for (int i = 1; i < 18; ++i) {
        const auto local = stage.move({0, 0, apseDepth}, {i * pi / 18});
        rib(stage, false);
    }
    // Negative steps are rails on the upright wall, at 0.8, 1.5 and 2.2, with the angle held at 0
    // so that reach stays full. From 0 they climb the curve and stop at 7, since step 8 would be
    // the crown, where reach is zero.
    for (int i = -3; i < 8; ++i) {
        const float angle = std::max(0, i) * pi / 16, reach = halfSpan * std::cos(angle);
        const float y = springing + (i < 0 ? i * 0.7F : halfSpan * std::sin(angle)),
                    thickness = i == 0 ? 0.05F : 0.018F;
        // Half a circle round the apse, whose ends at x = -reach and x = reach meet the straight
        // runs added below.
        Path purlin;
        for (int step = 0; step <= 12; ++step)
            purlin.push_back(around(step * pi / 12) * reach + Vec3{0, y, apseDepth});
        tube(stage, purlin, thickness, thickness, whiteIron);
        for (const float x : {-reach, reach})
            tube(stage, {{x, y, 2.5}, {x, y, apseDepth}}, thickness, thickness, whiteIron);
    }
    // A band of coloured panes runs round the apse.
    for (int i = 0; i < 36; ++i)
        sheet(stage, 1, 1, Material{Surface::Leaf, rgb(i % 2 ? 0x58c8b8 : 0xf8c860)}.glowing(0.5F),
              [&](float u, float v) {
                  return SheetPoint{around((i + u) * pi / 36) * halfSpan + Vec3{0, springing + v * 0.25F, apseDepth},
                                    {0.5, 0, 0}};
              });
    // The ground lies at -0.05, just under the tiles, whose undersides are at -0.04, so the two
    // surfaces do not coincide.
    terrain(
        stage, [](float, float) { return -0.05F; }, 2, 60);
    for (int i = 0; i < 14; ++i)
        bush(stage, {i * 1.2F - 8, 0.9, 14 + i % 2}, {1, 1.3F + i % 3 * 0.3F, 0.8}, 900, 0.2F);
    for (int i = 0; i < 9; ++i)
        tree(stage, {i * 2.6F - 10.5F, 0, 19 + i % 3 * 3}, 4.6F + i % 2 * 1.5F, 0.4F);
}

void tiledFloor(Stage& stage) {
    const auto local = stage.move({0, 0, 5}, {pi / 4});
    // In the turned frame i - j measures across the room and i + j along it, about 0.212 a step.
    // The limits cut the diamond grid to 2.97 either side, wider than halfSpan, and to z from
    // about 1.4 to 8.6. A negative odd sum gives -1 from %, which still counts as true, so the
    // chequer holds.
    for (int i = -13; i <= 13; ++i)
        for (int j = -13; j <= 13; ++j)
            if (std::abs(i - j) < 15 && std::abs(i + j) < 18)
                box(stage, {i * 0.3F, -0.02, j * 0.3F}, {0.29, 0.04, 0.29},
                    sandstone.coloured(rgb((i + j) % 2 ? 0xd0bca0 : 0xb4785c)).varied(0.16F));
}

void fountain(Stage& stage) {
    const auto local = stage.move(pool);
    const Material clear = water.coloured(rgb(0x28a8a0));
    lathe(stage, {}, 1,
          {{1.36, 0},
           {1.3, 0.1},
           {1.28, 0.3},
           {1.38, 0.37},
           {1.38, 0.43},
           {1.36, 0.44},
           {1.14, 0.44},
           {1.12, 0.42},
           {1.1, 0.2}},
          marble, 48);
    for (int i = 0; i < 44; ++i)
        blob(stage, around(i * pi / 22) * 1.28F + up * 0.2F, {0.06, 0.09, 0.06},
             Material{Surface::Glaze, rgb(0x70b8b0)}.withoutItems());
    lathe(stage, {}, 1,
          {{0.34, 0.2},
           {0.3, 0.45},
           {0.13, 0.6},
           {0.22, 0.85},
           {0.1, 1.1},
           {0.12, 1.45},
           {0.16, 1.62},
           {0.06, 1.9},
           {0.07, 2.2},
           {0.11, 2.36},
           {0.04, 2.55},
           {0.08, 2.7},
           {0, 2.86}},
          marble.withoutItems());
    // Each level of water: its radius and its height.
    constexpr Point levels[] = {{1.13, 0.33}, {0.72, 1.35}, {0.42, 2.1}};
    // The levels must run from the basin upwards, because a bowl drops its water to levels[i - 1].
    // The basin has its stone already and nothing below it, so it leaves the loop body early;
    // going on would read before the array.
    for (int i = 0; i < 3; ++i) {
        const float reach = levels[i].x, y = levels[i].y;
        sheet(stage, 40, 12, clear, [&](float u, float v) {
            const Vec3 at = around(u * 2 * pi) * (reach * v);
            return SheetPoint{at + up * y, at + up * ramp(0.14F, 0, std::abs(v * reach - 0.85F))};
        });
        if (i == 0)
            continue;
        // The sine gives the rim 16 lobes, reaching 1.09 times the water's radius. The last term
        // sinks the centre by 0.4 of that radius, so the middle bowl is 0.288 deep.
        sheet(stage, 96, 8, marble.withoutItems(), [&](float u, float v) {
            return around(u * 2 * pi) * (reach * std::sqrt(v) * (1.02F + 0.07F * std::abs(std::sin(u * 16 * pi)))) +
                   up * (y + 0.02F - (1 - v * v) * reach * 0.4F);
        });
        hoop(stage, up * (y + 0.01F), reach * 1.04F, 0.028F, marble.withoutItems());
        for (int spout = 0; spout < 16; ++spout) {
            // A spout lands 0.17 further out, on the level below. From the top bowl that is radius
            // 0.59 at height 1.35, inside the middle bowl's 0.72.
            const Vec3 out = around(spout * pi / 8 + 0.1F), end = out * (reach + 0.17F) + up * levels[i - 1].y;
            tube(stage, {out * reach + up * (y + 0.03F), out * (reach + 0.11F) + up * (y - 0.12F), end}, 0.014F, 0.008F,
                 jet);
            sparkles(stage, end + up * 0.08F, 0.08F, 3, 2);
        }
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3 out = around(i * pi / 4 + 0.3F);
        tube(stage,
             {up * 2.8F, out * 0.08F + up * 3.1F, out * 0.22F + up * 3.05F, out * 0.32F + up * 2.6F,
              out * 0.36F + up * 2.1F},
             0.014F, 0.006F, jet);
        lilyPad(stage, around(i * 0.8F) * 0.98F + up * 0.33F, 0.12F);
    }
    for (int i = 0; i < 14; ++i)
        bloom(stage, around(i * pi / 7) * 0.2F + up * (0.9F + 0.04F * (i % 2)), around(i * pi / 7), 0.06F,
              rgb(0xf890b0));
    // These heights depend on `levels`: 0.33 is the basin's water, and 1.39 is just above the
    // middle bowl's rim. If a level changes, they must move with it.
    stage.nook({-0.45, 0.33, -0.7}, Rest::Floating, "Swan");
    stage.nook({0.3, 1.39, -0.66}, Rest::Standing, "Dove");
}

/// A long arching leaf: whole like a banana's, or cut into leaflets like a palm's.
void frond(Stage& stage, Vec3 root, Vec3 out, float steepness, float size, Vec3 colour, bool whole) {
    const Vec3 side = cross(out, up);
    // The rise is a parabola, so the tip ends at (steepness - 0.75) * size. At steepness 0.45 the
    // frond peaks at t = 0.3 and its tip hangs 0.3 * size below the root.
    const auto spine = [&](float t) { return root + (out * (t * 0.8F) + up * (steepness * t - 0.75F * t * t)) * size; };
    tube(stage, {spine(0), spine(0.33F), spine(0.66F), spine(1)}, size * 0.012F, size * 0.003F,
         {Surface::Leaf, colour * 1.6F});
    for (const float hand : {-1, 1}) {
        if (whole)
            sheet(stage, 3, 36, {Surface::Leaf, colour}, [&](float u, float v) {
                // The 0.002 and 0.996 keep the sine away from 0 and pi, where rounding could make
                // it slightly negative and pow with a fractional exponent would give NaN. The
                // factor u brings the width to zero at the spine, so the two halves join.
                const float width = size * 0.17F * std::pow(std::sin(pi * (0.002F + v * 0.996F)), 0.6F) * u;
                return SheetPoint{spine(0.25F + v * 0.75F) + (side * hand - up * (0.6F * u - 0.2F)) * width,
                                  {0.5F + 0.5F * std::sin(v * 56), hand, 0}};
            });
        // The test of `whole` in the loop condition skips the leaflets for an uncut leaf. Their
        // length peaks near t = 0.49 and falls off towards both ends.
        for (float t = 0.14F; t < 1 && !whole; t += 0.045F)
            leaf(stage, spine(t), side * hand + out * (t * 0.9F) - up * 0.45F, up,
                 size * 0.3F * std::sin(0.5F + t * 2.2F), 0.05F, colour * (0.7F + t * 0.6F));
    }
}

/// What grows under glass keeps its green in every season.
Vec3 hothouseGreen(Random& random) {
    return mix(rgb(0x1c6c50), rgb(0x80b840), random());
}

void rosette(Stage& stage, Vec3 root, float size, int count, bool whole) {
    Random random = stage.random(root);
    // A turn of 2.4 radians is close to the golden angle, so successive fronds do not line up.
    // Steepness climbs from 0.45 towards 1.6: the first fronds arch outwards and the last stand
    // upright in the middle.
    for (int i = 0; i < count; ++i)
        frond(stage, root, around(i * 2.4F + root.x), 0.45F + 1.15F * i / count, size, hothouseGreen(random), whole);
}

void palm(Stage& stage, Vec3 foot, Vec3 crown, float size) {
    // The middle point is moved back towards the foot by a quarter of the lean, so the trunk
    // starts steep and then bends. From x = -2 to -1.6 it lies at -1.9 instead of -1.8.
    const Path trunk{foot, mix(foot, crown, 0.5F) + Vec3{(foot.x - crown.x) * 0.25F, 0, 0}, crown};
    for (float t = 0; t < 1; t += 0.04F)
        lathe(stage, along(trunk, t), 0.13F - t * 0.04F, {{0.7, 0}, {1, 1.3}, {0.5, 1.5}},
              bark.mossy(0).coloured(rgb(0xa08458)), 9);
    rosette(stage, crown, size, 17, false);
}

void flowering(Stage& stage, Vec3 centre, float size, float petal) {
    Random random = stage.random(centre, 6);
    bush(stage, centre, Vec3{1, 0.8, 1} * size, int(size * 900), 0.07F + size * 0.1F, hothouseGreen(random));
    // Drawn once, before the loop, so that the flowers on one plant match.
    const Vec3 colour = rgb(random.among(bloomColours));
    for (int i = int(size * 46); i > 0; --i) {
        // The added vector lifts the flowers and turns them towards -z, where the eye is. The same
        // 0.8 squash as the bush and the factor 1.08 keep them just outside its leaves.
        const Vec3 out = unit(random.direction() + Vec3{0, 0.4, -0.7});
        bloom(stage, centre + out * Vec3{1, 0.8, 1} * (size * 1.08F), out + towardsEye, petal * random(0.7F, 1.2F),
              colour);
    }
}

void beds(Stage& stage) {
    palm(stage, {-2, 0, 7}, {-1.6, 3.7, 7}, 1.55F);
    palm(stage, {2.2, 0, 7.6}, {1.8, 3.3, 7.7}, 1.45F);
    palm(stage, {-0.9, 0, 10}, {-1.1, 2.3, 10}, 1.1F);
    for (int i = 0; i < 17; ++i) {
        // The steps trace half an ellipse behind the pool, from x = 2.3 by way of z = 9.3 to x =
        // -2.2, which leaves the front open. Its centre is written out here, so moving `pool` does
        // not move the beds.
        const Vec3 at = Vec3{0.05, 0, 6.2} + around(i * pi / 16) * Vec3{2.25, 0, 3.1};
        rosette(stage, at + Vec3{0, 0.5, 0.3}, 1.1F + i % 3 * 0.3F, 9, i % 2 == 0);
        flowering(stage, at + Vec3{0, 0.45F + i % 3 * 0.3F, -0.35}, 0.42F, 0.085F);
    }
    for (const Vec3 at : {Vec3{-1.35, 0, 5.1}, Vec3{1.2, 0, 4.95}}) {
        lathe(stage, at, 0.5F, {{0.36, 0}, {0.14, 0.18}, {0.42, 0.5}, {0.42, 0.85}, {0.56, 1}, {0, 0.95}}, terracotta);
        flowering(stage, at + up * 0.62F, 0.24F, 0.06F);
    }
    rosette(stage, {-2.15, 0.9, 4.7}, 1.35F, 10, true);
    // x and y are a position in the picture and z is the depth. A change to the camera therefore
    // moves the baskets in the room.
    for (const Vec3 pixel : {Vec3{190, 430, 4.4}, Vec3{1010, 370, 4.6}, Vec3{800, 200, 5.6}}) {
        const Vec3 at = stage.camera.at(pixel.x, pixel.y, pixel.z);
        lathe(stage, at, 0.2F, {{0, -0.8}, {0.7, -0.55}, {1, 0}}, wicker.withoutItems());
        flowering(stage, at + up * 0.1F, 0.19F, 0.05F);
        chain(stage, at, {at.x, 5.4, at.z});
        for (int i = 0; i < 7; ++i)
            vine(stage, at + around(i * 0.9F) * 0.21F, 0.25F + i % 3 * 0.17F, 0.05F, rgb(0x58a050));
        stage.nook(at + Vec3{0, -0.17, -0.22}, Rest::Hanging);
    }
    // Wisteria climbs the nearest arch.
    for (int i = 0; i < 60; ++i) {
        // A generator per clump, seeded with i, means that adding clumps leaves the earlier ones
        // unchanged.
        Random random(i);
        const Vec3 way = around(0.25F + i * 0.045F),
                   at = Vec3{way.x * 2.45F, springing + way.z * 2.45F, 5.3} + random.within(0.16F);
        bush(stage, at, 0.2F, 70, 0.1F, hothouseGreen(random));
        const Vec3 colour = random.colour({0xb890f0, 0xd8b8f8, 0x9878e0});
        vine(stage, at + Vec3{0, -0.1, -0.2}, random(0.25F, 0.6F), 0.055F, colour);
        vine(stage, at + Vec3{0.02, -0.1, -0.2}, 0.3F, 0.07F, colour);
    }
}

/// Bird-of-paradise flowers on tall stalks.
void craneFlowers(Stage& stage, Vec3 root, float height) {
    Random random = stage.random(root);
    for (int i = 0; i < 5; ++i) {
        const Vec3 head = root + (up + random.within({0.3, 0.2, 0.1})) * height, beak{i % 2 ? 1 : -1, 0.15, 0};
        tube(stage, {root, head}, 0.012F, 0.009F, {Surface::Leaf, rgb(0x58a058)});
        leaf(stage, head, beak, towardsEye, 0.2F, 0.12F, rgb(0x903868));
        // The factors run -0.5, -0.05, 0.4 and 0.85, which fans the petals from behind the head to
        // over the beak. The last one is blue.
        for (int petal = 0; petal < 4; ++petal)
            leaf(stage, head, up + beak * (petal * 0.45F - 0.5F), towardsEye, 0.19F, 0.14F,
                 rgb(petal < 3 ? 0xffa020 : 0x4860e0));
    }
}

void lanterns(Stage& stage) {
    for (const Vec3 pixel : {Vec3{430, 250, 5.3}, Vec3{1110, 690, 5.2}, Vec3{75, 690, 5.2}}) {
        const Vec3 base = stage.camera.at(pixel.x, pixel.y, pixel.z);
        lantern(stage, base, 0.3F, 0.9F, 0.7F);
    }
    // Given in room coordinates although it stands on the table from teaTable, whose top is at
    // 0.725. Moving that table means moving the candle too.
    candle(stage, {-0.72, 0.725, 3.8}, 0.12F, 0.12F);
}

void staging(Stage& stage) {
    const auto local = stage.move({1.6, 0, 3.85}, {-0.65F});
    for (int tier = 0; tier < 3; ++tier) {
        const Vec3 board{0, 0.4F + tier * 0.42F, tier * 0.26F};
        planks(stage, board, {1.3, 0.04, 0.3}, 2, 3, mint);
        for (const float x : {-0.6F, 0.6F})
            beam(stage, {x, 0, board.z}, {x, board.y, board.z}, 0.05F, mint);
        // Adding tier to i makes pots and nooks alternate from board to board as well as along a
        // board. The 0.02 is half the board's thickness and puts `at` on its upper face.
        for (int i = 0; i < 5; ++i)
            if (const Vec3 at = board + Vec3{i * 0.26F - 0.52F, 0.02, 0}; (i + tier) % 2)
                stage.nook(at + towardsEye * 0.06F);
            else
                pottedPlant(stage, at, 0.12F + i % 3 * 0.02F);
    }
    sack(stage, {-0.3, 0, -0.4}, 0.3F, rgb(0x483424));
}

void teaTable(Stage& stage) {
    const auto local = stage.move({-0.62, 0, 3.45});
    for (int i = 0; i < 3; ++i) {
        const auto leg = stage.move({}, {i * 2.1F + 0.4F});
        tube(stage, {{0.36, 0, 0}, {0.22, 0.14, 0}, {0.05, 0.35, 0}, {0.25, 0.7, 0}}, 0.018F, 0.018F, whiteIron);
    }
    const Material linen = cloth(0xf8ece0).varied(0);
    cylinder(stage, up * 0.7F, 0.56F, 0.025F, linen, 40);
    sheet(stage, 140, 4, cloth(0xf0a8b0).withoutItems(), [](float u, float v) {
        return around(u * 2 * pi) * (0.56F + v * 0.03F * (1 + std::sin(u * 28 * pi))) +
               up * (0.72F - v * (0.16F + 0.04F * std::abs(std::sin(u * 28 * pi))));
    });
    for (const float bearing : {0.55F, 2.6F}) {
        // This yaw points the chair's +z away from the table, so its -z side faces the middle.
        const auto seat = stage.move(around(bearing) * 0.82F, {bearing - pi / 2});
        chair(stage, {}, 0, mint);
        stage.nook({0, 0.47, -0.03});
    }
    // From here on y = 0 is the table top: the disc's base at 0.7 plus its thickness of 0.025.
    const auto top = stage.move(up * 0.725F);
    openBook(stage, {0.02, 0.025, -0.27}, 0.38F, {.yaw = 0.25F, .pitch = -0.1F});
    for (const Vec3 cup : {Vec3{0.38, 0, -0.05}, Vec3{-0.32, 0, -0.27}}) {
        cylinder(stage, cup, 0.075F, 0.008F, china);
        lathe(stage, cup, 0.06F, {{0.4, 0}, {0.75, 0.5}, {0.85, 1.1}, {0.75, 1.05}}, china.withoutItems());
        cylinder(stage, cup + up * 0.045F, 0.045F, 0.008F, terracotta);
        hoop(stage, cup + Vec3{0.058, 0.04, 0}, 0.018F, 0.005F, china, towardsEye);
    }
    stage.shows("Coffee Cup");
    stage.keepClear({310, 1265, 440, 1330});
    constexpr Vec3 stand{0.15, 0, 0.28};
    tube(stage, {stand, stand + up * 0.34F}, 0.006F, 0.006F, brass);
    for (int tier = 0; tier < 2; ++tier) {
        const Vec3 dish = stand + up * (0.03F + tier * 0.17F);
        cylinder(stage, dish, 0.15F - tier * 0.04F, 0.01F, china.withoutItems());
        // Seven steps of 0.9 make 6.3, almost exactly a full circle, so the ring closes without a
        // visible gap.
        for (int i = 0; i < 7; ++i)
            blob(stage, dish + around(i * 0.9F) * (0.105F - tier * 0.035F) + up * 0.028F, {0.032, 0.022, 0.032},
                 china.coloured(rgb(bloomColours[i % 3])).withoutItems());
    }
    stage.nook({-0.34, 0, 0.04}, Rest::Standing, "Teapot");
}

void build(Stage& stage) {
    setLight(stage);
    glasshouse(stage);
    tiledFloor(stage);
    fountain(stage);
    beds(stage);
    craneFlowers(stage, {-1.3, 0.4, 5.9}, 1.35F);
    craneFlowers(stage, {1.7, 0.4, 6}, 1.45F);
    staging(stage);
    teaTable(stage);
    lanterns(stage);
    litter(stage, {0, 1150, 1200, 1648}, 260, 0.04F, {0xf870a0, 0xc8a0f0, 0x70a048});
    flowering(stage, {-1.35, 0.2, 2.8}, 0.26F, 0.06F);
    for (const Vec3 at : {Vec3{0.75, 0, 3.25}, Vec3{0.95, 0, 3.1}, Vec3{0.55, 0, 4.5}})
        pottedPlant(stage, at, at.z * 0.055F);

    // Held to the end of build so that the rosette after it belongs to the foreground. Pieces for
    // the room itself go above this line.
    const auto near = stage.foreground();
    rosette(stage, stage.camera.at(1250, 1720, 2.1F), 0.45F, 9, true);
}

} // namespace

Place describeGreenhouse() {
    using namespace themes;
    Mood mood = moods::summer();
    mood.sun = {4.4, 3.8, 2.6};
    mood.sunHeight = 1;
    mood.brightness = 1.24F;
    mood.roomLight = {0.4, 0.55, 0.56};
    mood.zenith = {0.4, 1.7, 2.5};
    mood.horizon = {1.9, 3.4, 2.2};
    // build is passed on as a function and not called here. Teapot, Swan and Dove repeat the names
    // given to nooks in teaTable and fountain, so keep the spellings alike.
    return {.build = build,
            .mood = mood,
            .story = "Aunt Bryony pours the tea among her flowers, and the fountain chatters to itself. A small breeze "
                     "slips in and turns the pages of her mended book. \"Stay,\" she says, \"as long as you like.\"",
            .themes = {Garden, Home, Kitchen},
            .favourites = {"Teapot", "Swan", "Dove", "Butterfly", "Peacock", "Flamingo", "Slice of Cake"},
            .unwanted = {"Chicken Leg", "Pizza", "Fish", "Lobster", "Frying Pan", "Knife", "Rose", "Tulip", "Bouquet",
                         "Cupcake", "Vase", "Pumpkin", "Baby Bottle", "Chilli"},
            .focus = {640, 820, 0}};
}

} // namespace art::scenes
