/*
 * Sets out the festival set, with its titles, season, theme, tune and cover, and tells in twelve
 * scenes how a flame is carried through the valley. The story is a round trip against the clock,
 * from the baker's oven to the village green at midnight. Its scenes depend on each other, so
 * their order is fixed by the plot. The function only returns this data and keeps nothing.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The clockmaker sets the hour of midnight that the last scene keeps. The library tells of the old
// sailor before the harbour and the cove lead to him. The flame goes out in the cove and is lit
// again in the ship's cabin, so these two belong side by side, and no scene between them could
// have a burning lantern.
ArtSet tales::lanternFestival() {
    // Besides the winter things, the unwanted list names Spider, Ant, Bat, Crow and Black Cat,
    // which would give the night a spooky air instead of a festive one. The cover shows the
    // village green, where the story ends. A text split over several literals needs its own space
    // at each break, as C++ adds none.
    return {.id = "lantern_festival",
            .title = "Mossvale",
            .subtitle = "Lantern Festival",
            .season = seasons::lanterns(),
            .themes = themes::Festival,
            .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Spider", "Ant", "Bat",
                         "Crow", "Black Cat"},
            .tune = "lantern-festival",
            .cover = "VillageGreen",
            .synopsis = "Tonight is the Lantern Festival, and you have been chosen to carry the flame. Take it to every"
                        " corner of Mossvale, and do not let it go out.",
            .scenes = {
                {"Bakery",
                 "Every year the festival flame is taken from the baker's oven. This year it is your turn to carry it. "
                 "Walk, says the baker, and whatever you do, do not sneeze."},
                {"MarketStreet",
                 "You touch the first wick, and light runs up the street from hand to hand. There are drums, and hot "
                 "chestnuts. Everyone who takes a light must tell you a wish."},
                {"Clockmaker",
                 "The clockmaker wishes for five minutes of quiet. His lanterns turn by clockwork, and throw fishes on "
                 "the walls. You must be back on the green by midnight, he says."},
                {"WaterMill",
                 "The miller sets his lanterns afloat, for those who live downstream. They bob away like a family of "
                 "ducks. He wishes for a wet spring."},
                {"Orchard",
                 "There is a lantern for every tree, to thank it for the apples. The oldest tree gets two. The farmer "
                 "wishes that his ladder were shorter."},
                {"TreeHouse",
                 "The children have painted their own, and no two are the same shape. They have so many wishes that you"
                 " lose count. Most of them are for a dog."},
                {"Library",
                 "The librarian does not allow flames, except tonight. In the festival book, one name has not been "
                 "ticked for years. It is the old sailor who lives in the wreck."},
                {"Harbour",
                 "The boats are strung with lights from stem to stern. Nobody rows out to the cove any more, they tell "
                 "you. You ask who will lend you an oar."},
                {"Cove",
                 "A wave slaps the boat, and your flame goes out. Then a door opens in the wreck, and there stands the "
                 "old sailor with a candle. He has kept it burning since the last time that anyone came."},
                {"ShipCabin",
                 "It is the very same flame, he says, only older. He lights your lantern, and you ask him for his wish."
                 " He says that it has just come true."},
                {"Glade",
                 "You hurry home through the wood together. Aunt Bryony is waiting on the bridge, with one lantern left"
                 " over. She seems to have known that it would be needed."},
                {"VillageGreen",
                 "At midnight the old sailor lights the great lantern, and the whole valley cheers. Up go the wishes, "
                 "hundreds of them, into the dark. There is just time to add your own."},
            }};
}

} // namespace art::scenes
