#pragma once

#include "art/scenes/output/Scene.hpp"
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/sets/Place.hpp"

namespace art::scenes {

/// The description that an art set's whole folder is baked from.
struct ArtSet {
    struct Entry {
        std::string place;
        /// Empty for the place's own story.
        std::string story;
    };

    /// Names its folder and its icon, and seeds its items and spots.
    std::string id;
    /// Lettered on the start-up pictures, the second line smaller.
    std::string title, subtitle;
    /// Without one, every place has its own mood and its favourite items.
    std::optional<Season> season;
    /// Themes that come second only to the first of every place.
    unsigned themes = 0;
    /// Items that are out of season, or too dark to find in its light.
    std::vector<std::string> unwanted;
    /// Of a set to download: the name of its menu tune, one of `sound::tunes()`.
    std::string tune;
    /// The place on the start-up pictures and the icon; one of its scenes.
    std::string cover;
    /// Spoken when play begins.
    std::string synopsis;
    std::vector<Entry> scenes;

    Setting settingOf(const std::string& place) const;
    std::uint32_t seedFor(const std::string& place) const;
    /// One for each scene, in order.
    std::vector<std::string> stories() const;
    /// The items of each scene.
    std::vector<Hand> hands() const;
};

/// Every set. The first ships inside the application, and the others are downloaded.
std::vector<ArtSet> artSets();

/// Throws when there is no such set.
ArtSet artSetNamed(std::string_view id);

} // namespace art::scenes
