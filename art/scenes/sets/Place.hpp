#pragma once

#include "art/scenes/items/Item.hpp"
#include "art/scenes/stage/Mood.hpp"

#include <string>

namespace art::scenes {

class Stage;

/// What `describeName()` in the file "places/Name.cpp" returns.
struct Place {
    void (*build)(Stage&);
    /// Its mood and its story in a set that gives it no others.
    Mood mood;
    std::string story;
    /// The themes that its items are drawn from, the most fitting first.
    std::vector<unsigned> themes;
    /// Items that it hides before any others when shown in its own mood. The first is asked for in every attempt.
    std::vector<std::string> favourites;
    /// Items of its themes that would be out of place.
    std::vector<std::string> unwanted;
    /// The pixel that an icon of the place is centred on.
    Vec3 focus{600, 800, 0};
};

/// Throws when the folder "places" has no file of that name.
Place placeNamed(std::string_view name);

} // namespace art::scenes
