/*
 * Turns shapes into triangles. All but leaves and blades go through `sheet`, which asks a function
 * for a grid of points in the current frame, moves them into the world and works out the normals.
 * Leaves and blades go through `addFan`, with normals of their own and exactly the colour given.
 * Texture offsets and colour variations are drawn from a shape's place, not from a running
 * sequence, so adding one shape does not recolour the others.
 */
#include "art/scenes/stage/Shapes.hpp"

namespace art::scenes {
namespace {

/// Squeezing the texture along one axis draws it out into grain.
constexpr float grainStretch = 0.07F;

/// The material with a colour of its own, for a shape made of several sheets.
Material individual(Material material, Random random) {
    material.colour *= 1 + random(-1, 1) * material.variation;
    material.colour *= 1 + random.within(material.variation * 0.25F);
    // With no variation left, the `individual` call in `sheet` changes nothing, so all sides of a
    // box or slab keep one colour.
    return material.varied(0);
}

Vec3 textureOffset(const Stage& stage, Vec3 at) {
    return stage.random(at, 1).within(16);
}

Vec3 perpendicular(Vec3 direction) {
    // Parallel vectors have a cross product of zero, which has no unit vector, so a direction
    // close to the x axis is crossed with `up` instead.
    return unit(cross(direction, std::abs(unit(direction).x) < 0.9F ? Vec3{1, 0, 0} : up));
}

/// Adds a leaf's vertices and the triangles that fan out from the first.
void addFan(Stage& stage, Vec3 colour, std::initializer_list<Vertex> vertices) {
    // `meshFor` appends the material, so its index is the last one. Six vertices give four
    // triangles: 0-1-2, 0-2-3, 0-3-4 and 0-4-5.
    Mesh& mesh = stage.meshFor({Surface::Leaf, colour});
    const auto first = std::uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), vertices);
    for (std::uint32_t i = 2; i < vertices.size(); ++i)
        mesh.triangles.push_back({{first, first + i - 1, first + i}, std::uint32_t(mesh.materials.size() - 1)});
}

} // namespace

Vec3 along(const Path& path, float t) {
    // Needs at least two points. Each stretch gets an equal share of `t`, whatever its length:
    // with three points, 0.75 gives `i` 1 and `f` 0.5. At 1 the clamp keeps `i` on the last
    // stretch and `f` becomes 1, which yields the last point.
    const int last = int(path.size()) - 1, i = std::clamp(int(t * last), 0, last - 1);
    const float f = t * last - i;
    // The curve leaves `b` in the direction `c - a` and reaches `c` in the direction `d - b`.
    // Repeating a point therefore cancels the pull of what lies beyond it, and the edge stays
    // crisp. At the ends, the end point stands in for its missing neighbour.
    const Vec3 a = path[std::max(0, i - 1)], b = path[i], c = path[i + 1], d = path[std::min(last, i + 2)];
    return b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * f) * f) * (f * 0.5F);
}

void sheet(Stage& stage, int columns, int rows, const Material& material,
           const std::function<SheetPoint(float, float)>& pointAt) {
    Mesh& mesh = stage.meshFor(material);
    const auto first = std::uint32_t(mesh.vertices.size());
    // Goes row by row, each from `u` = 0 upwards, and `tube` relies on that. `pointAt` must not
    // add shapes itself, or their vertices could land inside this grid.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const SheetPoint point = pointAt(float(i) / columns, float(j) / rows);
            mesh.vertices.push_back({stage.toWorld(point.position), {}, point.texture});
        }
    mesh.materials.back() = individual(material, Random(seedAt(mesh.vertices.back().position)));

    const auto materialIndex = std::uint32_t(mesh.materials.size() - 1);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const std::uint32_t a = first + j * (columns + 1) + i, b = a + 1, c = b + columns + 1, d = c - 1;
            const auto position = [&](std::uint32_t index) { return mesh.vertices[index].position; };
            // The cross product of the diagonals is twice the cell's area long, so big cells weigh
            // more in a shared corner's normal. It still works where a cell shrinks to a triangle,
            // as at the pole of a blob.
            const Vec3 normal = cross(position(c) - position(a), position(d) - position(b));
            for (const std::uint32_t corner : {a, b, c, d})
                mesh.vertices[corner].normal += normal;
            mesh.triangles.push_back({{a, b, c}, materialIndex});
            mesh.triangles.push_back({{a, c, d}, materialIndex});
        }
    for (std::size_t i = first; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].normal = unit(mesh.vertices[i].normal);
}

void box(Stage& stage, Vec3 centre, Vec3 size, const Material& material, float rounding, float roughness) {
    const Material own = individual(material, stage.random(centre));
    const Vec3 half = size * 0.5F, offset = textureOffset(stage, centre);
    // Never zero, as `unit(point - core)` below needs a length, and at most 0.9 of the smallest
    // half: a board 0.02 thick gets no more than 0.009.
    const float radius = std::clamp(rounding, 1e-4F, std::max(1e-4F, 0.9F * std::min({half.x, half.y, half.z})));
    Vec3 grain = 1;
    if (material.surface == Surface::Wood)
        grain[half.x > half.y && half.x > half.z ? 0 : half.y > half.z ? 1 : 2] = grainStretch;

    // From 3 to 27 steps: a metre takes 5 when smooth and 11 when rough. Faces that meet use the
    // same count along their common edge, so their points coincide.
    const auto steps = [&](int axis) { return 3 + std::min(24, int(size[axis] / (roughness > 0 ? 0.12F : 0.35F))); };
    // The first and last step of each side go round the edge.
    const auto coordinate = [&](int axis, float t) {
        const int count = steps(axis), i = int(t * count + 0.5F);
        return i == 0       ? -half[axis]
               : i == count ? half[axis]
                            : (half[axis] - radius) * (2.0F * (i - 1) / (count - 2) - 1);
    };
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, across = (axis + 1) % 3, down = (axis + 2) % 3;
        sheet(stage, steps(across), steps(down), own, [&](float u, float v) -> SheetPoint {
            Vec3 point;
            point[axis] = face % 2 ? half[axis] : -half[axis];
            point[across] = coordinate(across, u);
            point[down] = coordinate(down, v);
            // `core` is the point held inside the box less its rounding. On the flat, pushing out
            // from it by `radius` changes nothing; at an edge it pulls the sharp corner back onto
            // the curve.
            const Vec3 core = higher(lower(point, half - radius), radius - half);
            point = core + unit(point - core) * radius;
            // Depends on the point alone, not on the face, so faces that meet are dented alike and
            // no crack opens between them.
            const Vec3 dent = roughness > 0 ? swirl(point * 7 + offset) * roughness : Vec3{};
            return {centre + point + dent, material.pattern ? point : point * grain + offset};
        });
    }
}

void beam(Stage& stage, Vec3 from, Vec3 to, float thickness, const Material& material) {
    const Vec3 run = to - from;
    // `box` is centred on the origin here, with its length along x, so the frame turns x onto the
    // run: (3, 4, 0) gives no yaw, a roll of 53 degrees and a length of 5. The scope needs its
    // name, or it would end before the box is built.
    const auto local = stage.move(
        mix(from, to, 0.5F), {.yaw = std::atan2(run.z, run.x), .roll = std::atan2(run.y, std::hypot(run.x, run.z))});
    box(stage, {}, {length(run), thickness, thickness}, material, thickness * 0.14F, thickness * 0.04F);
}

void blob(Stage& stage, Vec3 centre, Vec3 radii, const Material& material, float lumpiness, int detail) {
    const Vec3 offset = textureOffset(stage, centre);
    sheet(stage, detail * 2, detail, material, [&](float u, float v) -> SheetPoint {
        const Vec3 direction = around(2 * pi * u + pi / 2) * std::sin(pi * v) + up * std::cos(pi * v);
        // The noise is looked up by direction, so the first and last columns meet.
        const float swell = lumpiness > 0 ? 1 + lumpiness * (fractal(direction * 1.4F + offset) * 2 - 1) : 1;
        const Vec3 point = direction * radii * swell;
        return {centre + point, material.pattern ? point : point + offset};
    });
}

void lathe(Stage& stage, Vec3 base, float scale, const Outline& profile, const Material& material, int sides) {
    Path path;
    for (const Point& point : profile)
        path.emplace_back(point.x, point.y, 0);
    const bool flat = std::abs(path.back().y - path.front().y) * scale < 0.08F;
    const Vec3 grain = material.surface != Surface::Wood ? 1
                       : flat                            ? Vec3{grainStretch, 1, 1}
                                                         : Vec3{1, grainStretch, 1};
    const Vec3 offset = textureOffset(stage, base);
    sheet(stage, sides, int(path.size() - 1) * 3, material, [&](float u, float v) -> SheetPoint {
        const Vec3 section = along(path, v);
        const Vec3 point = (around(2 * pi * u + pi / 2) * section.x + up * section.y) * scale;
        return {base + point, material.pattern ? point : point * grain + offset};
    });
}

void cylinder(Stage& stage, Vec3 base, float radius, float height, const Material& material, int sides) {
    // The doubled points below keep caps, bevels and side straight, where a single smooth curve
    // would bulge.
    const float edge = std::min(radius, height) * 0.12F, inner = radius - edge;
    lathe(stage, base, 1,
          {{0, 0},
           {inner, 0},
           {inner, 0},
           {radius, edge},
           {radius, edge},
           {radius, height - edge},
           {radius, height - edge},
           {inner, height},
           {inner, height},
           {0, height}},
          material, sides);
}

void tube(Stage& stage, const Path& path, float startRadius, float endRadius, const Material& material, float gnarl) {
    const bool thick = startRadius > 0.3F;
    const int sides = gnarl > 0 ? (thick ? 72 : 18) : startRadius > 0.025F ? 10 : 5;
    const int rows = int(path.size() - 1) * (gnarl > 0 ? (thick ? 24 : 8) : path.size() > 2 ? 4 : 1);
    const Vec3 offset = textureOffset(stage, path.front());
    const float grain = material.surface == Surface::Bark   ? 0.16F
                        : material.surface == Surface::Wood ? grainStretch
                                                            : 1;
    // The first two points must differ, or there is no direction to start from. These variables
    // live outside the function because each ring builds on the one before.
    Vec3 side = perpendicular(path[1] - path[0]), centre = path.front(), forward;
    float run = 0;
    sheet(stage, sides, rows, material, [&](float u, float v) -> SheetPoint {
        // Runs once per ring, as `sheet` starts each row at `u` = 0. `side` is carried over and
        // only made square to the new direction, so the tube does not spin around its path.
        if (u == 0) {
            run += length(along(path, v) - centre);
            centre = along(path, v);
            forward = unit(along(path, std::min(1.0F, v + 0.01F)) - along(path, std::max(0.0F, v - 0.01F)));
            side = unit(side - forward * dot(side, forward));
        }
        const Vec3 twisted = around(2 * pi * u + run * 0.3F);
        const Vec3 texture = twisted * ((startRadius + endRadius) / 2) + up * (run * grain) + offset;
        // Tapers fastest near the start: from 0.4 to 0.1, the radius halfway is about 0.21, not
        // 0.25.
        float radius = blend(endRadius, startRadius, std::pow(1 - v, 1.5F));
        if (gnarl > 0)
            radius *= 1 + gnarl * (noise(twisted * 2.2F + up * (run / 2) + offset) * 2 - 1 +
                                   std::abs(noise(texture * 9) - 0.5F));
        return {centre + (side * std::cos(2 * pi * u) + cross(forward, side) * std::sin(2 * pi * u)) * radius, texture};
    });
}

void hoop(Stage& stage, Vec3 centre, float radius, float thickness, const Material& material, Vec3 axis) {
    const Vec3 normal = unit(axis), first = perpendicular(normal), second = cross(normal, first);
    sheet(stage, 6, radius > 0.15F ? 32 : 16, material, [&](float u, float v) {
        const Vec3 spoke = first * std::cos(2 * pi * v) + second * std::sin(2 * pi * v);
        return centre + spoke * (radius + thickness * std::cos(2 * pi * u)) +
               normal * (thickness * std::sin(2 * pi * u));
    });
}

void slab(Stage& stage, Vec3 origin, const Outline& outline, float thickness, const Material& material) {
    const Material own = individual(material, stage.random(origin));
    const int count = int(outline.size());
    const auto corner = [&](int i) { return Vec3{outline[i % count].x, outline[i % count].y, 0}; };
    const Vec3 grain{1, material.surface == Surface::Wood ? grainStretch : 1, 1};
    const auto placed = [&](Vec3 point) { return SheetPoint{origin + point, point * grain}; };
    Vec3 middle;
    for (int i = 0; i < count; ++i)
        middle += corner(i) / count;
    // At `v` = 0 all columns sit at `middle`, so the sheet becomes a fan from there to the
    // outline. `corner` wraps round, which closes the last column on corner 0.
    for (const float side : {-0.5F, 0.5F})
        sheet(stage, count, 1, own, [&](float u, float v) {
            return placed(mix(middle, corner(int(u * count + 0.5F)), v) + Vec3{0, 0, side * thickness});
        });
    // Each edge is a sheet of its own, so it shares no normals with its neighbours and the corners
    // stay sharp.
    for (int i = 0; i < count; ++i)
        sheet(stage, 1, 1, own, [&](float u, float v) {
            return placed(mix(corner(i), corner(i + 1), u) + Vec3{0, 0, (v - 0.5F) * thickness});
        });
}

void leaf(Stage& stage, Vec3 stalk, Vec3 direction, Vec3 facing, float length, float width, Vec3 colour) {
    // `direction` and `facing` must not be parallel, or `side` has no length.
    const Vec3 forward = unit(direction), side = unit(cross(forward, facing)), normal = cross(side, forward);
    // Only the stalk takes the bend of the world. The other corners are set off from it unbent, so
    // a leaf moves as one piece and keeps its shape.
    const Vec3 root = stage.toWorld(stalk);
    const auto vertex = [&](float out, float across, float lift) {
        return Vertex{root + stage.directionToWorld((forward * out + side * (across * width) + normal * lift) * length),
                      unit(stage.directionToWorld(normal - side * (across * 0.45F))),
                      {out, across, 0}};
    };
    addFan(stage, colour,
           {vertex(0, 0, 0), vertex(0.25F, -1, 0.08F), vertex(0.62F, -0.85F, 0.04F), vertex(1, 0, -0.12F),
            vertex(0.62F, 0.85F, 0.04F), vertex(0.25F, 1, 0.08F)});
}

void blade(Stage& stage, Vec3 root, Vec3 middle, Vec3 tip, float width, Vec3 colour) {
    const Vec3 side{width / 2, 0, 0}, normal = unit(unit(tip - root) + Vec3{0, 0.4, -0.7});
    // Starting at one side of `middle` splits the blade there into a lower and an upper triangle,
    // and their shared edge is where it bends.
    addFan(stage, colour,
           {{stage.toWorld(middle - side), normal, {0.5, 0, 0}},
            {stage.toWorld(root), normal, {-0.6, 0, 0}},
            {stage.toWorld(middle + side), normal, {0.5, 0, 0}},
            {stage.toWorld(tip), normal, {1.5, 0, 0}}});
}

} // namespace art::scenes
