/*
 * Lists the art sets, the first written out here and the rest fetched from their tales.
 */
#include "art/scenes/sets/ArtSet.hpp"
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The list is built anew on every call, so callers own what they get. Its order matters, because
// the first set is the one that ships with the application.
std::vector<ArtSet> artSets() {
    // The first set names no season, so its places keep their own moods and favourite items. Its
    // scenes give only a place, which leaves their stories empty and makes stories() use the
    // place's own.
    return {
        {.id = "mossvale",
         .title = "Mossvale",
         .subtitle = "A Hidden Object Tale",
         .cover = "Glade",
         .synopsis = "Welcome to Mossvale. A wild wind has swept through the valley, and nothing is where it was "
                     "left. Look closely, take your time, and help to bring every lost thing home.",
         // In the order of the tale, outdoors and indoors by turns.
         .scenes =
             {
                 {"Glade"},        {"Apothecary"}, {"WaterMill"},   {"Bakery"},       {"MarketStreet"},
                 {"Clockmaker"},   {"Orchard"},    {"Kitchen"},     {"TreeHouse"},    {"Attic"},
                 {"RuinedChapel"}, {"Library"},    {"Harbour"},     {"ShipCabin"},    {"Cove"},
                 {"CrystalCave"},  {"SnowyPass"},  {"Observatory"}, {"VillageGreen"}, {"Greenhouse"},
             }},
        tales::firstSnow(),
        tales::amberAutumn(),
        tales::moonlight(),
        tales::blossomTime(),
        tales::gentleRain(),
        tales::lanternFestival(),
        tales::dawnMist(),
        tales::highSummer(),
    };
}

} // namespace art::scenes
