#pragma once

#include <string_view>
#include <vector>

namespace art::scenes {

namespace themes {
enum : unsigned {
    Forest = 1 << 0,
    Garden = 1 << 1,
    Farm = 1 << 2,
    River = 1 << 3,
    Sea = 1 << 4,
    Mountain = 1 << 5,
    Town = 1 << 6,
    Home = 1 << 7,
    Kitchen = 1 << 8,
    Study = 1 << 9,
    Workshop = 1 << 10,
    Magic = 1 << 11,
    Treasure = 1 << 12,
    Travel = 1 << 13,
    Attire = 1 << 14,
    Music = 1 << 15,
    Toys = 1 << 16,
    Festival = 1 << 17,
    Winter = 1 << 18,
};
} // namespace themes

namespace poses {
/// A flat thing lies on its face and is seen from above, foreshortened; anything else lies on its side.
enum : unsigned { Stands = 1 << 0, Lies = 1 << 1, Hangs = 1 << 2, Floats = 1 << 3, Clings = 1 << 4, Flat = 1 << 5 };
} // namespace poses

enum class Size { Small, Medium, Large };

struct Item {
    /// What the player is asked for.
    std::string_view name;
    /// The name of its picture in the icon package.
    std::string_view icon;
    Size size;
    unsigned poses;
    unsigned themes;
};

/// The items that one scene may choose from, best first. The first is asked for in every attempt.
using Hand = std::vector<Item>;

} // namespace art::scenes
