/*
 * Shows how a scene's hidden items turned out, as a marked-up picture and as text. The overlay
 * paints a grid, then the spots, then the items' frames over the composite, passing one cairo
 * context along whose font size and colour carry over between steps. The report lists measurements
 * for each item, then the overall spread, the unused items and the faults. Neither changes the
 * scene.
 */
#include "art/scenes/output/Inspection.hpp"

#include "art/picture/Surface.hpp"
#include "art/scenes/core/Pictures.hpp"
#include "art/scenes/items/Fairness.hpp"
#include "art/scenes/items/Standout.hpp"

#include <fmt/format.h>

#include <array>

namespace art::scenes::inspection {
namespace {

// Both arrays are indexed by the difficulty's number, so they must keep its order and have an
// entry for each value.
constexpr std::array difficultyNames{"quick", "middling", "hard"};
constexpr std::array<Vec3, 3> difficultyColours{{{0.4, 1, 0.4}, {1, 1, 0.3}, {1, 0.45, 0.45}}};

void label(cairo_t* context, double x, double y, const std::string& text, Vec3 colour) {
    cairo_move_to(context, x, y);
    cairo_text_path(context, text.c_str());
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_set_line_width(context, 3);
    // The black outline goes first and keeps the path, so the coloured fill lands on top and stays
    // readable on any background.
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, colour.x, colour.y, colour.z);
    cairo_fill(context);
}

void drawGrid(cairo_t* context) {
    for (int at = 200; at < sceneHeight; at += 200) {
        // Set anew on each pass, because label leaves its own colour behind.
        cairo_set_source_rgba(context, 1, 1, 1, 0.3);
        cairo_rectangle(context, at, 0, 1, sceneHeight);
        cairo_rectangle(context, 0, at, sceneWidth, 1);
        cairo_fill(context);
        label(context, at + 3, 18, std::to_string(at), 1);
        label(context, 3, at - 3, std::to_string(at), 1);
    }
}

} // namespace

picture::Picture overlay(const Scene& scene) {
    const picture::Surface surface(toPicture(scene.composite()));
    cairo_t* context = surface.context();
    cairo_set_font_size(context, 18);
    drawGrid(context);
    for (const Spot& spot : scene.spots) {
        // The flag serves as a number: hand-picked spots are large and magenta, the others tiny
        // and cyan.
        cairo_set_source_rgb(context, spot.handPicked, !spot.handPicked, 1);
        cairo_arc(context, spot.pixel.x, spot.pixel.y, spot.handPicked ? 6 : 1.2, 0, 2 * pi);
        cairo_fill(context);
    }
    for (const HiddenItem& item : scene.items) {
        const Patch& patch = item.picture;
        // This also sets the colour of the frame drawn next.
        label(context, patch.x, patch.y - 5, item.name, difficultyColours[int(item.difficulty)]);
        cairo_rectangle(context, patch.x, patch.y, patch.image.width, patch.image.height);
        cairo_set_line_width(context, 1.5);
        cairo_stroke(context);
    }
    return surface.picture();
}

std::string report(const Scene& scene, const Hand& hand) {
    std::string text = fmt::format("{} items, {} spots\n", scene.items.size(), countApart(scene.spots));
    for (const HiddenItem& item : scene.items)
        text += fmt::format("  {:18}{:9}at {:4},{:4}  visible {:3.0f} %  contrast {:.2f}  stands out {:.2f}\n",
                            item.name, difficultyNames[int(item.difficulty)], item.picture.x, item.picture.y,
                            100 * fairness::visibleShare(item, scene.painting.foreground),
                            fairness::contrast(item, scene.painting.background), item.standingOut);
    text += fairness::describe(fairness::spreadOf(scene.items)) + "\n";
    // These views point into `hand`, which must stay unchanged until they are joined below.
    std::vector<std::string_view> unused;
    for (const Item& item : hand)
        if (std::ranges::count(scene.items, item.name, &HiddenItem::name) == 0)
            unused.push_back(item.name);
    text += fmt::format("Not hidden: {}\n", fmt::join(unused, ", "));
    for (const std::string& fault : scene.faults)
        text += "FAULT: " + fault + "\n";
    return text;
}

} // namespace art::scenes::inspection
