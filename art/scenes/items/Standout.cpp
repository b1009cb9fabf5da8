/*
 * Scores how plainly a hidden item shows, and sums up the scores of many items. standingOut
 * composes a crop of the picture with the item and another without it, shrinks both to phone size,
 * and compares the item's colour and outline with a ring around it. spreadOf reads the standingOut
 * value stored in each item rather than computing it, so those must be filled in first; describe
 * then puts the result into words.
 */
#include "art/scenes/items/Standout.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace art::scenes::fairness {
namespace {

/// A phone shows the scene across its width, which is 1080 pixels for most of them.
constexpr float phoneScale = 1080.0F / sceneWidth;

/// Colour as the eye weighs differences: lightness, and the red-green and blue-yellow contrasts at half weight.
Vec3 opponent(Vec3 display) {
    // A grey gives 0 for both contrasts; for the last one, pure yellow gives 0.5 and pure blue
    // -0.5.
    return {luma(display), 0.5F * (display.x - display.y), 0.5F * ((display.x + display.y) / 2 - display.z)};
}

// A patch is placed in scene pixels but the target is a crop, hence the subtraction. An empty
// image, as for an item with no cover, is skipped.
void drawAt(Image& target, const Patch& patch, int left, int top) {
    if (!patch.image.cells.empty())
        draw(target, {patch.image, patch.x - left, patch.y - top});
}

/// The strength of edges at a pixel.
float edgeAt(const Grid<Vec3>& colours, int x, int y) {
    // Reads the four neighbours, so x and y must stay a pixel inside the grid.
    const Vec3 across = colours(x + 1, y) - colours(x - 1, y), down = colours(x, y + 1) - colours(x, y - 1);
    return std::sqrt(dot(across, across) + dot(down, down)) / 2;
}

} // namespace

float standingOut(const HiddenItem& item, const Image& background, const Image& foreground) {
    const Patch& picture = item.picture;
    const int ring = std::max(10, int(0.4F * float(std::max(picture.image.width, picture.image.height))));
    const int left = picture.x - ring, top = picture.y - ring;
    const int width = picture.image.width + 2 * ring, height = picture.image.height + 2 * ring;

    // The scene around the item as the player sees it, and where the item itself shows.
    Image seen = cropped(background, left, top, width, height), shown(width, height);
    // Copied before the item is drawn, so that scenery gets the foreground but no item, shadow or
    // cover.
    Image scenery = seen;
    drawAt(seen, item.shadow, left, top);
    drawAt(seen, picture, left, top);
    drawAt(seen, item.cover, left, top);
    const Image front = cropped(foreground, left, top, width, height);
    drawAt(seen, {front, left, top}, left, top);
    drawAt(scenery, {front, left, top}, left, top);
    for (int y = 0; y < picture.image.height; ++y)
        for (int x = 0; x < picture.image.width; ++x) {
            // The same pixel, counted from the cover's own corner. An opaque pixel under a cover
            // of 0.5 and a foreground of 0.2 shows at 0.4.
            const int i = x + picture.x - item.cover.x, j = y + picture.y - item.cover.y;
            const float covered = item.cover.image.contains(i, j) ? item.cover.image(i, j).alpha : 0;
            shown(x + ring, y + ring).alpha =
                picture.image(x, y).alpha * (1 - covered) * (1 - front(x + ring, y + ring).alpha);
        }

    const int phoneWidth = std::max(8, int(std::round(width * phoneScale)));
    const int phoneHeight = std::max(8, int(std::round(height * phoneScale)));
    seen = resized(seen, phoneWidth, phoneHeight);
    shown = resized(shown, phoneWidth, phoneHeight);
    // The surroundings vary as much as they do at the grain of the item: fine speckle does not hide a larger thing.
    const int grain = std::max(1, int(float(std::min(picture.image.width, picture.image.height)) * phoneScale / 6));
    scenery = blurred(resized(scenery, phoneWidth, phoneHeight), grain);
    // Blurring spreads the item's visibility past its outline, and where that spill lands is the
    // ring.
    const Image near = blurred(shown, std::max(2, int(ring * phoneScale / 2)));

    Grid<Vec3> colours(phoneWidth, phoneHeight);
    // Divides out the alpha to get the plain colour; the floor avoids dividing by 0 at empty
    // pixels.
    for (std::size_t i = 0; i < colours.cells.size(); ++i)
        colours.cells[i] = opponent(seen.cells[i].colour / std::max(seen.cells[i].alpha, 1e-6F));

    // The item's pixels and the ring's, and the edges of each.
    Vec3 inside, around, aroundSquares;
    float inWeight = 1e-6F, ringWeight = 1e-6F, outline = 0, outlineWeight = 1e-6F, texture = 0;
    for (int y = 1; y < phoneHeight - 1; ++y)
        for (int x = 1; x < phoneWidth - 1; ++x) {
            if (seen(x, y).alpha < 0.5F)
                continue;
            const Vec3 colour = colours(x, y);
            const float share = shown(x, y).alpha, edge = edgeAt(colours, x, y);
            // Pixels with a share between 0.05 and 0.5 mix item and surroundings, so they count
            // towards neither, though still towards the outline.
            if (share > 0.5F) {
                inside += colour * share;
                inWeight += share;
            } else if (share < 0.05F && near(x, y).alpha > 0.01F) {
                const Vec3 broad = opponent(scenery(x, y).colour / std::max(scenery(x, y).alpha, 1e-6F));
                around += broad;
                aroundSquares += broad * broad;
                texture += edge;
                ringWeight += 1;
            }
            // Large where the item's visibility changes sharply, so the outline is weighted
            // towards the item's border, not the pattern inside it.
            const float rim = std::hypot(shown(x + 1, y).alpha - shown(x - 1, y).alpha,
                                         shown(x, y + 1).alpha - shown(x, y - 1).alpha);
            outline += edge * rim;
            outlineWeight += rim;
        }
    // Too little of the item or the ring is left to compare. The resulting 0 is below searchedFor,
    // so spreadOf counts it as a search.
    if (ringWeight < 8 || inWeight < 4)
        return 0;
    const Vec3 mean = around / ringWeight, variance = aroundSquares / ringWeight - mean * mean;
    const float spread = std::sqrt(std::max(0.0F, variance.x + variance.y + variance.z));
    // The added constants keep a perfectly even ring from dividing by 0. A colour difference of
    // 0.2 over a spread of 0.06 gives 2.
    const float colourContrast = length(inside / inWeight - mean) / (spread + 0.04F);
    const float edgeContrast = (outline / outlineWeight) / (texture / ringWeight + 0.015F);
    return (colourContrast + edgeContrast) / 2;
}

Spread spreadOf(const std::vector<HiddenItem>& items) {
    Spread spread{.count = items.size()};
    if (items.empty())
        return spread;
    std::vector<float> sorted;
    for (const HiddenItem& item : items)
        sorted.push_back(item.standingOut);
    std::ranges::sort(sorted);
    // Picks an existing value without interpolating: of five values the quartiles are the second,
    // third and fourth; of four, the median and the upper quartile are both the third.
    const auto at = [&](float share) { return sorted[std::size_t(std::round(share * float(sorted.size() - 1)))]; };
    spread.least = sorted.front();
    spread.lower = at(0.25F);
    spread.median = at(0.5F);
    spread.upper = at(0.75F);
    spread.most = sorted.back();
    spread.searched = std::size_t(std::ranges::count_if(sorted, [](float value) { return value < searchedFor; }));
    return spread;
}

// Rounding can hide which side of the limit a value is on: 1.099 prints as 1.10 but was counted as
// a search.
std::string describe(const Spread& spread) {
    return fmt::format("standing out {:.2f} | {:.2f} {:.2f} {:.2f} | {:.2f}; {} of {} take a search", spread.least,
                       spread.lower, spread.median, spread.upper, spread.most, spread.searched, spread.count);
}

} // namespace art::scenes::fairness
