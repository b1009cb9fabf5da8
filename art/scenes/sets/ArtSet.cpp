/*
 * Finds an art set by its id and works out what its scenes need: build and mood, seeds, stories
 * and the items to hide. Each scene is looked up by its place's name, and the set's season, themes
 * and unwanted items are laid over what the place asks for.
 */
#include "art/scenes/sets/ArtSet.hpp"

#include "art/scenes/sets/Dealing.hpp"

#include <stdexcept>

namespace art::scenes {

ArtSet artSetNamed(std::string_view id) {
    for (const ArtSet& set : artSets())
        if (set.id == id)
            return set;
    throw std::runtime_error("there is no art set named " + std::string(id));
}

Setting ArtSet::settingOf(const std::string& place) const {
    const Place described = placeNamed(place);
    return season ? Setting{described.build, season->mood, season->dress} : Setting{described.build, described.mood};
}

std::uint32_t ArtSet::seedFor(const std::string& place) const {
    // Chaining the set's seed into the place's gives the same place different items in another
    // set.
    return seedOf(place, seedOf(id));
}

std::vector<std::string> ArtSet::stories() const {
    std::vector<std::string> texts;
    for (const Entry& scene : scenes)
        texts.push_back(scene.story.empty() ? placeNamed(scene.place).story : scene.story);
    return texts;
}

std::vector<Hand> ArtSet::hands() const {
    std::vector<Wish> wishes;
    for (const Entry& scene : scenes) {
        const Place place = placeNamed(scene.place);
        Wish& wish = wishes.emplace_back(Wish{place.themes, {}, place.unwanted, seedFor(scene.place)});
        if (!season)
            wish.favourites = place.favourites;
        // Goes in behind the place's leading theme, so a place needs at least one theme here.
        if (themes != 0)
            wish.themes.insert(wish.themes.begin() + 1, themes);
        wish.unwanted.insert(wish.unwanted.end(), unwanted.begin(), unwanted.end());
    }
    return deal(wishes);
}

} // namespace art::scenes
