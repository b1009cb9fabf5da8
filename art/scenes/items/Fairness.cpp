/*
 * Judges whether the hidden items of a scene can be found and told apart. faults() takes the items
 * in order and lets objection() hold each against the scenery and the items before it, so a pair
 * is met only once. Visibility and contrast are means over an item's picture, weighted by alpha,
 * and likeness compares coarse silhouettes. The scene is fair when the list of faults comes back
 * empty.
 */
#include "art/scenes/items/Fairness.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>

namespace art::scenes::fairness {
namespace {

constexpr int silhouetteSide = 32;

/// Asked for one of these by its word, a player might fairly tap the other.
constexpr std::pair<std::string_view, std::string_view> namesakes[] = {
    {"Dog", "Poodle"},
    {"Mouse", "Rat"},
    {"Octopus", "Squid"},
    {"Briefcase", "Suitcase"},
    {"Fish", "Fishing Rod"},
    {"Dinosaur", "Dragon"},
    {"Dagger", "Knife"},
    {"Handbag", "Purse"},
    {"Goat", "Ram"},
    {"Ram", "Sheep"},
    {"Horn", "Trumpet"},
    {"Oyster", "Seashell"},
    {"Lobster", "Shrimp"},
    {"Diving Mask", "Goggles"},
    {"Baguette", "Bread"},
    {"Elephant", "Mammoth"},
    {"Carousel Horse", "Horse"},
    {"Birthday Cake", "Slice of Cake"},
};

bool areNamesakes(std::string_view first, std::string_view second) {
    // Both orders are tried, so a pair needs to be listed only once. Names must match exactly.
    return std::ranges::any_of(namesakes, [&](const auto& pair) {
        return pair == std::pair(first, second) || pair == std::pair(second, first);
    });
}

auto silhouetteOf(const Image& image) {
    std::bitset<silhouetteSide * silhouetteSide> bits;
    // The longer side fills the grid and the centres coincide, so size does not matter but
    // proportions do. A picture of 64 by 32 has a step of 2: column 0 reads x = 1, while row 0
    // reads y = -15, which lies outside and stays unset.
    const float step = float(std::max(image.width, image.height)) / silhouetteSide;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Rounding with floor keeps -0.5 outside the picture, where a plain cast would turn it
        // into column 0.
        const int x = int(std::floor(image.width / 2.0F + (i % silhouetteSide + 0.5F - silhouetteSide / 2) * step));
        const int y = int(std::floor(image.height / 2.0F + (i / silhouetteSide + 0.5F - silhouetteSide / 2) * step));
        bits[i] = image.contains(x, y) && image(x, y).alpha > 0.5F;
    }
    return bits;
}

/// The mean of `measure(x, y, pixel)` over a patch, weighted by its alpha.
float meanOver(const Patch& patch, auto measure) {
    // The tiny starting weight makes an empty or wholly transparent patch give 0 instead of
    // dividing by zero.
    float sum = 0, weight = 1e-6F;
    for (int y = 0; y < patch.image.height; ++y)
        for (int x = 0; x < patch.image.width; ++x)
            if (const Pixel& pixel = patch.image(x, y); pixel.alpha > 0) {
                sum += pixel.alpha * measure(patch.x + x, patch.y + y, pixel);
                weight += pixel.alpha;
            }
    return sum / weight;
}

/// Taps are tested against bounding boxes, so those are what must stay apart.
bool overlap(const Patch& a, const Patch& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and
    // one that starts at 10 are apart.
    return a.x < b.x + b.image.width && b.x < a.x + a.image.width && a.y < b.y + b.image.height &&
           b.y < a.y + a.image.height;
}

} // namespace

float visibleShare(const HiddenItem& item, const Image& foreground) {
    return meanOver(item.picture, [&](int x, int y, const Pixel&) {
        // The cover has its own corner, so scene coordinates are shifted into it. Beyond the cover
        // nothing is covered, but a pixel beyond the foreground is off the scene and counts as
        // unseen. Half covered and half behind the foreground leaves 0.25.
        const int i = x - item.cover.x, j = y - item.cover.y;
        const float covered = item.cover.image.contains(i, j) ? item.cover.image(i, j).alpha : 0;
        return foreground.contains(x, y) ? (1 - covered) * (1 - foreground(x, y).alpha) : 0;
    });
}

float contrast(const HiddenItem& item, const Image& background) {
    return meanOver(item.picture, [&](int x, int y, const Pixel& pixel) {
        // Dividing by alpha restores the item's own colour, so a soft edge is not taken for a
        // darker one. meanOver() passes on only pixels with alpha above 0.
        return length(pixel.colour / pixel.alpha - background(x, y).colour);
    });
}

float likeness(const Image& first, const Image& second) {
    const auto a = silhouetteOf(first), b = silhouetteOf(second);
    // Shared bits over bits set in either: 300 out of 400 give 0.75. Two empty silhouettes give 0,
    // thanks to the lower limit of 1.
    return float((a & b).count()) / float(std::max<std::size_t>(1, (a | b).count()));
}

// Returns the first reason it meets, so an item with several faults is reported for one. `earlier`
// must not hold the item itself, or it would clash with its own name.
std::optional<std::string> objection(const HiddenItem& item, const std::vector<HiddenItem>& earlier,
                                     const Scenery& scenery) {
    if (scenery.lookalikes.contains(item.name))
        return fmt::format("the scenery holds something like the {}", item.name);
    if (const float visible = visibleShare(item, scenery.foreground); visible < leastVisible)
        return fmt::format("the {} is only {:.0f} % visible", item.name, visible * 100);
    if (contrast(item, scenery.background) < leastContrast)
        return fmt::format("the {} cannot be told from its background", item.name);
    for (const HiddenItem& other : earlier) {
        if (other.name == item.name)
            return fmt::format("two items are named {}", item.name);
        if (areNamesakes(item.name, other.name))
            return fmt::format("the {} could be taken for the {}", item.name, other.name);
        if (overlap(item.picture, other.picture))
            return fmt::format("the {} is in the same place as the {}", item.name, other.name);
        if (likeness(item.picture.image, other.picture.image) > mostAlike)
            return fmt::format("the {} has the silhouette of the {}", item.name, other.name);
    }
    return std::nullopt;
}

std::vector<std::string> faults(const std::vector<HiddenItem>& items, const Scenery& scenery) {
    std::vector<std::string> found;
    std::vector<HiddenItem> earlier;
    for (const HiddenItem& item : items) {
        if (const auto fault = objection(item, earlier, scenery))
            found.push_back(*fault);
        // An item at fault still joins the earlier ones, so later items are held against it as
        // well.
        earlier.push_back(item);
    }
    if (items.size() < fewestItems)
        found.push_back(fmt::format("only {} items found a spot, and {} are needed", items.size(), fewestItems));
    return found;
}

} // namespace art::scenes::fairness
