/*
 * Gives the winter set its titles, season, theme and tune, a long list of items to keep out, and a
 * story in twelve scenes. The scenes follow the trail of a lost reindeer calf from the mill up to
 * the mountain pass. Each one leaves a clue or a gift that a later one uses, so their order
 * matters. All of it is fixed data, built anew on each call.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The calf has no name until the orchard, where it is read from his bell, so earlier texts speak
// only of a calf or of "somebody". The bell is rung in the tree house, the baker's crusts win him
// over in the glade, and the star that Bryony speaks of is seen at the observatory.
ArtSet tales::firstSnow() {
    // The unwanted list is the longest of the sets here, with 23 names, mostly insects, reptiles
    // and summer things that would look odd in snow. Snowman, Sledge, Ski Boot and Ice Skate,
    // which the other tales refuse, are missing from it on purpose of the season: here they
    // belong. The cover shows the place of the last scene, not the first.
    return {.id = "first_snow",
            .title = "Mossvale",
            .subtitle = "First Snow",
            .season = seasons::snow(),
            .themes = themes::Winter,
            .unwanted = {"Bee",       "Butterfly", "Ladybird", "Grasshopper", "Caterpillar", "Ant",
                         "Worm",      "Snail",     "Lizard",   "Snake",       "Scorpion",    "Flamingo",
                         "Crocodile", "Sandal",    "Sun Hat",  "Sunflower",   "Watermelon",  "Diving Mask",
                         "Cactus",    "Seal",      "Mammoth",  "Penguin",     "Peacock"},
            .tune = "first-snow",
            .cover = "SnowyPass",
            .synopsis = "Snow has come early to Mossvale, and someone very small has left a line of hoofprints in it. "
                        "Wrap up warm, and see where they lead.",
            .scenes = {
                {"WaterMill",
                 "The first snow fell in the night, and the mill wears a beard of icicles. The miller points to a line "
                 "of tiny hoofprints by the race. Whoever made them was all alone."},
                {"MarketStreet",
                 "The prints wander from stall to stall, and stop wherever there are carrots. The greengrocer saw two "
                 "ears and a silver bell. It was a reindeer calf, she is almost sure."},
                {"Bakery",
                 "Somebody has licked the sugar off a whole tray of buns. The baker is not cross, only worried. He "
                 "fills your pockets with crusts, in case you should catch up."},
                {"VillageGreen",
                 "The children played with the calf until their mittens froze. Then a snowball went astray, and off he "
                 "bolted. They all point towards the orchard."},
                {"Orchard",
                 "A few last apples hang under their white caps. The lowest ones have been nibbled. On a twig you find "
                 "the silver bell, with a name on it: Thimble."},
                {"Kitchen",
                 "The farmer's wife thaws you out beside the range. The herd passed over two nights ago, she says, on "
                 "its way to the mountain. It will not wait there for long."},
                {"TreeHouse",
                 "From up here you can see the whole white wood. You ring the little bell and hold your breath. Far "
                 "away among the trees, something bleats."},
                {"Glade",
                 "There he is, fast asleep against Aunt Bryony's warm chimney. Thimble eats every crust that you have. "
                 "After that he will follow you anywhere."},
                {"Apothecary",
                 "Bryony rubs his cold legs with ginger and winds a scarf round his neck. A reindeer finds his way by "
                 "the northern star, she says. This one has simply never been shown it."},
                {"RuinedChapel",
                 "You shelter under the old arches while a flurry blows past. The snow is trampled here, and the ivy is"
                 " eaten as high as an antler. The herd is close."},
                {"Observatory",
                 "The astronomer has a telescope that can find stars even by day. Thimble looks at the star, and the "
                 "star looks at Thimble. He tugs at your sleeve."},
                {"SnowyPass",
                 "At the top of the pass a hundred bells are ringing. One tall reindeer comes running down through the "
                 "drifts. Thimble is home, and he has left you his bell."},
            }};
}

} // namespace art::scenes
