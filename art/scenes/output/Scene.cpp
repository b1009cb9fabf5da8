/*
 * Turns a setting into a finished scene. The model is built and lit once, and the hider and the
 * ghost's placement both work from the painting made of it, so the painting must come before the
 * items and the items before the ghost. Faults are kept in the scene rather than thrown.
 */
#include "art/scenes/output/Scene.hpp"

#include "art/scenes/items/Hider.hpp"
#include "art/scenes/stage/Stage.hpp"

namespace art::scenes {
namespace {

// The 48s in wisp are half of this, so a new size needs them changed too.
constexpr int wispSize = 96;

/// A pale light with a curling trail of smaller ones.
Image wisp() {
    Image image(wispSize, wispSize);
    image.each([](int x, int y, Pixel& pixel) {
        float glow = 0;
        // The first light has a spread of 110, against 8 down to 3 for the six that trail after
        // it.
        for (int i = 0; i < 7; ++i) {
            const Vec3 offset = Vec3(x, y, 0) - Vec3{48 + std::sin(i * 1.1F) * 13, 34 + i * 7.5F, 0};
            glow += 1.3F / square(1 + dot(offset, offset) / (i == 0 ? 110 : 9.0F - i));
        }
        const float alpha = saturate(glow) * ramp(wispSize / 2.0F, wispSize / 3.0F, length(Vec3(x - 48, y - 48, 0)));
        pixel = Pixel{mix({0.45, 0.9, 0.95}, 1, saturate(glow - 0.2F)), 1} * alpha;
    });
    return image;
}

/// The wisp goes where it is dark and far from every item.
Patch placeGhost(const Scene& scene, std::uint32_t seed) {
    Random random(seed);
    Patch ghost{wisp()};
    float best = -1e9F;
    for (int i = 0; i < 200; ++i) {
        const Vec3 middle{random(150, sceneWidth - 150), random(150, sceneHeight - 400), 0};
        float room = 200;
        for (const HiddenItem& item : scene.items) {
            const Patch& other = item.picture;
            room = std::min(
                room, length(middle - Vec3(other.x + other.image.width / 2, other.y + other.image.height / 2, 0)));
        }
        // Room is capped at 200 pixels, beyond which only darkness counts. A black place 150 away
        // scores 150 and beats one 200 away with a luma of 0.5, which scores 140.
        const float score = room - 120 * luma(scene.painting.background(int(middle.x), int(middle.y)).colour);
        if (score > best) {
            best = score;
            ghost.x = int(middle.x) - wispSize / 2;
            ghost.y = int(middle.y) - wispSize / 2;
        }
    }
    return ghost;
}

} // namespace

Model Setting::model() const {
    Model model{mood};
    Stage stage(model);
    build(stage);
    if (dress)
        dress(model);
    return model;
}

Painting Setting::painting(Quality quality) const {
    const Model built = model();
    return paint(Lighting(built), quality);
}

Scene Scene::make(const Setting& setting, const Hand& hand, std::uint32_t seed, Quality quality) {
    const Model model = setting.model();
    const Lighting lighting(model);
    Scene scene{paint(lighting, quality)};
    Hider hider(lighting, scene.painting, seed);
    scene.items = hider.hide(hand);
    scene.spots = hider.spots();
    scene.ghost = placeGhost(scene, seed);
    scene.faults =
        fairness::faults(scene.items, {scene.painting.background, scene.painting.foreground, model.lookalikes});
    if (const std::size_t count = countApart(scene.spots); count < fairness::fewestSpots)
        scene.faults.push_back("there are only " + std::to_string(count) + " hiding spots");
    return scene;
}

Image Scene::composite() const {
    Image image = painting.background;
    // The layers are the outer loop, so all shadows lie under all pictures and no item's shadow
    // darkens its neighbour.
    for (const auto layer : {&HiddenItem::shadow, &HiddenItem::picture, &HiddenItem::cover})
        for (const HiddenItem& item : items)
            draw(image, item.*layer);
    draw(image, {painting.foreground});
    return image;
}

} // namespace art::scenes
