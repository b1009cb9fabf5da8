/*
 * Deals each scene its items, favourites first and then by appeal. All favourites are counted
 * before any other item is dealt, so they have first claim on the limit of scenes per item.
 */
#include "art/scenes/sets/Dealing.hpp"

#include "art/scenes/core/Random.hpp"
#include "art/scenes/sets/Catalogue.hpp"

#include <map>
#include <stdexcept>

namespace art::scenes {
namespace {

/// Mostly how well an item fits the themes, with enough chance in it that like places get unlike hands.
float appeal(const Item& item, const Wish& wish) {
    float fit = 0;
    // The first theme that matches sets the score and later ones add a little: matching ranks 0
    // and 2 gives 2.08, rank 1 alone 1.8.
    for (std::size_t rank = 0; rank < wish.themes.size(); ++rank)
        if (item.themes & wish.themes[rank])
            fit += fit > 0 ? 0.08F : 2 - 0.2F * float(rank);
    // Seeded by item and wish, as sorting asks for the same appeal repeatedly and must get the
    // same answer.
    return fit + Random(seedOf(item.name, wish.seed))(0, 0.7F);
}

Hand byAppeal(const Wish& wish) {
    Hand items(catalogue().begin(), catalogue().end());
    std::erase_if(items, [&](const Item& item) {
        // Favourites are left out because they are already in the hand.
        return std::ranges::count(wish.favourites, item.name) + std::ranges::count(wish.unwanted, item.name) > 0;
    });
    std::ranges::stable_sort(items, std::greater{}, [&](const Item& item) { return appeal(item, wish); });
    return items;
}

} // namespace

std::vector<Hand> deal(const std::vector<Wish>& wishes) {
    std::vector<Hand> hands, wanted;
    std::map<std::string_view, int> uses;
    for (const Wish& wish : wishes) {
        Hand& hand = hands.emplace_back();
        for (const std::string& name : wish.favourites) {
            hand.push_back(itemNamed(name));
            if (++uses[hand.back().name] > mostScenesPerItem)
                throw std::runtime_error("the " + name + " is a favourite of too many places");
        }
        wanted.push_back(byAppeal(wish));
    }
    // The scenes take turns, so the last is served as well as the first.
    for (std::size_t turn = 0; turn < catalogue().size(); ++turn)
        for (std::size_t scene = 0; scene < hands.size(); ++scene)
            if (hands[scene].size() < handSize && turn < wanted[scene].size()) {
                const Item& item = wanted[scene][turn];
                // A refused item costs the scene only this turn; it tries its next choice in the
                // following one.
                if (uses[item.name]++ < mostScenesPerItem)
                    hands[scene].push_back(item);
            }
    return hands;
}

} // namespace art::scenes
