#include "art/scenes/seasons/SnowBlanket.hpp"

namespace art::scenes {
namespace {

constexpr int columns = 440, rows = 440;
/// Snow lies on a bough, on the roof under it, and on the ground under both.
constexpr int layers = 3;
constexpr int smoothingRounds = 16;
constexpr float noSnow = -1e6F;

/// Fruit, pots and other small wares would only grow spikes.
bool takesBlanket(const Material& material) {
    return material.surface != Surface::Glass && material.surface != Surface::Glaze &&
           (material.surface != Surface::Plain || material.holdsItems);
}

/// Where falling snow comes to rest, on a grid that widens with depth as the view does.
class Blanket {
public:
    explicit Blanket(Dresser& dresser)
        : dresser_(dresser), nearest_(std::max(dresser.subjectDepth() * 0.35F, dresser.model.air.roomDepth)),
          thickness_(dresser.subjectDepth() * 0.011F), flakes_(columns * rows * layers) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                fall(column, row);
        for (int i = 0; i < int(flakes_.size()); ++i)
            join(i);
        for (int round = 0; round < smoothingRounds; ++round)
            settle();
    }

    void build() const {
        Mesh& mesh = dresser_.stage.meshFor(freshSnow);
        const auto withItems = std::uint32_t(mesh.materials.size() - 1), withoutItems = withItems + 1;
        mesh.materials.push_back(freshSnow.withoutItems());
        std::vector<std::uint32_t> vertex(flakes_.size());
        for (int i = 0; i < int(flakes_.size()); ++i)
            if (flakes_[i].foot.y > noSnow) {
                const auto& [left, right, front, back] = flakes_[i].beside;
                vertex[i] = std::uint32_t(mesh.vertices.size());
                const Vec3 normal = cross(topOf(back) - topOf(front), topOf(right) - topOf(left));
                mesh.vertices.push_back({topOf(i), unit(normal + up * 1e-9F), topOf(i)});
            }
        for (int a = 0; a < int(flakes_.size()); ++a) {
            const int b = flakes_[a].beside[1], d = flakes_[a].beside[3], c = flakes_[b].beside[3];
            // Small things get no more than the dusting that all surfaces have.
            if (b != a && d != a && c != b && flakes_[a].depth + flakes_[c].depth > 0.13F) {
                const std::uint32_t material = flakes_[a].holdsItems ? withItems : withoutItems;
                mesh.triangles.push_back({{vertex[a], vertex[b], vertex[c]}, material});
                mesh.triangles.push_back({{vertex[a], vertex[c], vertex[d]}, material});
            }
        }
    }

    /// They grow where snow ends towards the eye, over a drop.
    void hangIcicles() const {
        constexpr Material ice = Material{Surface::Snow, {0.5, 0.7, 0.92}}.glowing(0.2F).withoutItems();
        for (int i = 0; i < int(flakes_.size()); ++i) {
            const Flake& flake = flakes_[i];
            Random random(i);
            if (flake.foot.y == noSnow || flake.beside[2] != i || flakes_[flake.beside[3]].depth < 0.15F ||
                !random.chance(0.36F * ramp(0.4F, 0.7F, noise(flake.foot * 2))))
                continue;
            const Vec3 root = flake.foot + towardsEye * (flake.foot.z * 0.005F);
            if (root.z < dresser_.model.air.playDepth * 1.3F && !dresser_.solids().blocked(root, -up, thickness_ * 12))
                tube(dresser_.stage, {root, root - up * (thickness_ * (1 + 3.6F * square(random())))},
                     thickness_ * 0.22F, 0.001F, ice);
        }
    }

private:
    struct Flake {
        Vec3 foot = noSnow;
        bool holdsItems = false;
        /// The level that the snow has evened out to, and its share of the full thickness above that.
        float level = noSnow, depth = 0;
        /// The flakes to the left, right, front and back; itself where the snow ends.
        std::array<int, 4> beside{};
    };

    Vec3 topOf(int index) const {
        const Flake& flake = flakes_[index];
        const float lumps = 0.6F + 0.8F * noise(flake.foot * (0.22F / thickness_));
        return {flake.foot.x, flake.level + thickness_ * lumps * flake.depth * (2 - flake.depth), flake.foot.z};
    }

    void fall(int column, int row) {
        constexpr float sky = 40, shelter = 1.1F;
        const float z = nearest_ * std::pow(7.0F, float(row) / rows);
        Vec3 from{dresser_.model.camera.at(blend(-30, sceneWidth + 30, float(column) / columns), 0, z).x, sky, z};
        for (int layer = 0, tries = 0; layer < layers && tries < 12; ++tries) {
            const auto hit = dresser_.solids().cast(from, -up);
            if (!hit || hit->material.surface == Surface::Water)
                return;
            if (hit->distance > shelter && hit->normal.y > 0.08F && takesBlanket(hit->material))
                flakes_[(row * columns + column) * layers + layer++] = {hit->position, hit->material.holdsItems,
                                                                        hit->position.y};
            from = hit->position - up * 0.01F;
        }
    }

    void join(int index) {
        constexpr std::array<std::array<int, 2>, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        Flake& flake = flakes_[index];
        flake.beside.fill(index);
        for (std::size_t side = 0; side < steps.size() && flake.foot.y > noSnow; ++side) {
            const int column = index / layers % columns + steps[side][0],
                      row = index / layers / columns + steps[side][1];
            for (int layer = 0; layer < layers && column >= 0 && column < columns && row >= 0 && row < rows; ++layer)
                if (const int other = (row * columns + column) * layers + layer;
                    std::abs(flakes_[other].foot.y - flake.foot.y) < flake.foot.z * 0.012F)
                    flake.beside[side] = other;
        }
    }

    /// Fills hollows, and lets the snow deepen away from its edges.
    void settle() {
        for (int i = 0; i < int(flakes_.size()); ++i) {
            Flake& flake = flakes_[i];
            if (std::ranges::count(flake.beside, i) > 0)
                continue;
            float level = 0, depth = 0;
            for (const int other : flake.beside) {
                level += flakes_[other].level / 4;
                depth += flakes_[other].depth / 4;
            }
            flake.level = std::max(level, flake.foot.y - thickness_ * 0.3F * flake.depth);
            flake.depth = blend(depth, 1, 0.06F);
        }
    }

    Dresser& dresser_;
    float nearest_, thickness_;
    std::vector<Flake> flakes_;
};

} // namespace

void laySnow(Dresser& dresser) {
    const Blanket blanket(dresser);
    blanket.build();
    blanket.hangIcicles();
    // What the place meant to stand on a ledge now stands on the ledge's snow.
    for (Nook& nook : dresser.model.nooks)
        if ((nook.rest == Rest::Standing || nook.rest == Rest::Lying) && !dresser.model.isIndoors(nook.position))
            nook.position.y += dresser.subjectDepth() * 0.005F;
}

} // namespace art::scenes
