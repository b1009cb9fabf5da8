/*
 * Looks for a small sheet by packing the same boxes at a series of widths and keeping the cheapest
 * result. Each attempt is greedy and tracks the free room as a list of rectangles that may
 * overlap. Placing a box replaces every space it touches by the strips left around it, so later
 * boxes cannot land on it. The resulting size is what the boxes really reach, not the width that
 * was tried.
 */
#include "art/picture/Packing.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace art::picture {
namespace {

constexpr int widthStep = 64;

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// What is left of `spaces` once `used` is taken, as the largest rectangles possible. They may overlap.
std::vector<Rect> without(const std::vector<Rect>& spaces, const Rect& used) {
    std::vector<Rect> kept, pieces;
    for (const Rect& space : spaces) {
        if (!overlap(space, used)) {
            kept.push_back(space);
            continue;
        }
        // The strips left of, right of, above and below the box. A 4 by 3 box in the corner of a
        // 10 by 10 space leaves 6 by 10 on the right and 10 by 7 below; the other two have no area
        // and are dropped.
        pieces.push_back({space.x, space.y, used.x - space.x, space.height});
        pieces.push_back({used.right(), space.y, space.right() - used.right(), space.height});
        pieces.push_back({space.x, space.y, space.width, used.y - space.y});
        pieces.push_back({space.x, used.bottom(), space.width, space.bottom() - used.bottom()});
    }
    std::erase_if(pieces, [](const Rect& piece) { return piece.empty(); });
    // Largest first, so that a piece is kept before the smaller ones inside it are tested against
    // it. Of equal pieces only the first stays.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Rect& piece) { return piece.width * piece.height; });
    for (const Rect& piece : pieces)
        if (std::ranges::none_of(kept, [&](const Rect& space) { return contains(space, piece); }))
            kept.push_back(piece);
    return kept;
}

/// Puts the boxes, tallest first, each into the topmost space that holds it.
std::optional<Packing> packInto(const std::vector<Rect>& boxes, int width, int height) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t i) { return std::pair(boxes[i].height, boxes[i].width); });

    // The size starts at 1 by 1, so an empty list still gives a sheet with a pixel.
    Packing packing{1, 1, boxes};
    std::vector<Rect> spaces{{0, 0, width, height}};
    for (const std::size_t i : order) {
        Rect& box = packing.places[i];
        const Rect* best = nullptr;
        for (const Rect& space : spaces)
            if (space.width >= box.width && space.height >= box.height &&
                (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)))
                best = &space;
        if (!best)
            return std::nullopt;
        // `best` points into `spaces`, so its corner must be copied before the list is replaced.
        box.x = best->x;
        box.y = best->y;
        spaces = without(spaces, box);
        packing.width = std::max(packing.width, box.right());
        packing.height = std::max(packing.height, box.bottom());
    }
    return packing;
}

} // namespace

std::optional<Packing> pack(const std::vector<Rect>& boxes, int maxSide) {
    // The second term prefers a squarer sheet when the areas are close.
    const auto cost = [](const Packing& sheet) {
        // Of two sheets with 262144 pixels, 512 by 512 costs 294912 and 1024 by 256 costs 327680.
        return sheet.width * sheet.height + widthStep * std::max(sheet.width, sheet.height);
    };
    std::optional<Packing> best;
    // Widths too narrow for some box give nothing and are passed over. On equal cost the wider
    // attempt, tried earlier, stays.
    for (int width = maxSide; width > 0; width -= widthStep)
        if (auto packing = packInto(boxes, width, maxSide); packing && (!best || cost(*packing) < cost(*best)))
            best = std::move(packing);
    return best;
}

} // namespace art::picture
