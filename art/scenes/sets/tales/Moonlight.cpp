/*
 * Returns one set as a plain value: labels, season, themes, unwanted items, tune, cover, and
 * twelve places with a passage of the tale each. Nothing is kept here between calls, so each call
 * builds the set afresh. The passages follow on from one another, which makes the order of
 * `scenes` the plot.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The season needs its `seasons::`, since this body belongs to `tales`, where a bare `moonlight()`
// would find this very function.
ArtSet tales::moonlight() {
    // The fields must stay in the order in which `ArtSet` declares them. Neighbouring string
    // literals join without a gap, so a line that runs on ends in a space inside its quotes.
    // Moving or dropping a place means rewriting its neighbours: the jar of the second passage is
    // still there in the tenth, the tide table in the fifth leads to the boat in the sixth, and
    // the stair found in the ninth comes out in the tenth. The cover is also the sixth place.
    return {.id = "moonlight",
            .title = "Mossvale",
            .subtitle = "Moonlight",
            .season = seasons::moonlight(),
            .themes = themes::Magic,
            .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Bee", "Sun Hat",
                         "Ice Cream", "Spider", "Ant", "Bat", "Crow", "Black Cat"},
            .tune = "moonlight",
            .cover = "Harbour",
            .synopsis = "All Mossvale is asleep, except for you. A little star has fallen out of the sky, and it must "
                        "be back before morning.",
            .scenes = {
                {"Glade",
                 "Something fell past your window and landed in the brook with a hiss. It is a star, no bigger than a "
                 "plum. It is shivering, and it would like to go home."},
                {"Apothecary",
                 "You dry the star and put it in a jam jar. Aunt Bryony's books say that a fallen star must be back by "
                 "dawn. They do not say how."},
                {"TreeHouse",
                 "You climb as high as the ladders go and hold up the jar. The sky is still a long way off. An owl "
                 "suggests, rather coldly, that you try the library."},
                {"MarketStreet",
                 "The street is empty and silver, and the cats have it to themselves. They fall in behind you, one by "
                 "one. The tower clock strikes midnight."},
                {"Library",
                 "By the light of the jar you find a very old tide table. Once a month, it says, the moon lays a road "
                 "across the bay. Tonight is the night."},
                {"Harbour",
                 "Every boat is asleep but one. Her captain looks at the star, and then at you, and asks no questions. "
                 "He casts off without a sound."},
                {"ShipCabin",
                 "The star rolls about on the chart table, pointing the way. It has begun to grow dim. You tell it "
                 "stories to keep it awake."},
                {"Cove",
                 "Here is the moon's road, shining on the water. But it does not lead up at all. It runs over the sand "
                 "and straight into the cliff."},
                {"CrystalCave",
                 "This is where old moonlight is kept. The star drinks until it is too bright to look at. Behind the "
                 "crystals, a stair winds upwards."},
                {"RuinedChapel",
                 "The stair comes out among the arches, where the moon fills the round window. The star is tugging at "
                 "its jar now. Higher, it seems to say."},
                {"SnowyPass",
                 "The air is thin, and the sky is very near. You can see the gap where your star belongs, with its "
                 "sisters crowding round. In the east, the night is wearing out."},
                {"Observatory",
                 "The astronomer drops the star into the wrong end of her telescope, and gives it a tap. Up it goes! "
                 "Look out on any clear night: it is the one that winks at you."},
            }};
}

} // namespace art::scenes
