/*
 * Describes the rainy set and the story told across its twelve scenes, in which paper boats lead
 * to the boy who folds them. The returned ArtSet holds the titles, the season, the theme, the tune
 * and the scenes in the order of the search. The function has no input and no state. Several texts
 * answer earlier ones, so the scenes are best read as one piece before any is changed.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The harbour is a wrong turn, and the search goes up the river from the mill onwards. The cake
// packed in the kitchen and the boat folded in the greenhouse are both handed over in the tree
// house, so those two scenes must come before it. The librarian does not know the boy's name,
// which is first told in the glade.
ArtSet tales::gentleRain() {
    // Sun Hat, Ice Cream and Bee join the winter things on the unwanted list, since they call for
    // dry weather. The cover is the place of the first scene, where the first boat is found.
    return {
        .id = "gentle_rain",
        .title = "Mossvale",
        .subtitle = "Gentle Rain",
        .season = seasons::rain(),
        .themes = themes::River,
        .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Sun Hat", "Ice Cream", "Bee"},
        .tune = "rain",
        .cover = "MarketStreet",
        .synopsis = "It has rained in Mossvale for nine days, and a paper boat has just sailed past your boots. "
                    "There is writing on it. Take an umbrella, and follow the water.",
        .scenes = {
            {"MarketStreet",
             "On the ninth day of rain, a paper boat comes sailing down the gutter. You unfold it and read: is "
             "anybody there? You set off upstream to say that somebody is."},
            {"Apothecary",
             "Aunt Bryony has found one too, stuck in her drainpipe. Hers says: I know a good game for two. She "
             "would help you look, but she has a roof to catch in basins."},
            {"VillageGreen",
             "The roundabout turns in the rain with nobody on it. A whole fleet has run aground in the wet grass. "
             "Every boat is folded from a page of the same old atlas."},
            {"Library",
             "The librarian knows that atlas well. She gave it away, she says, to a boy who had just moved to the "
             "valley. He was too shy to tell her his name."},
            {"Harbour",
             "You try the harbour, where all water ends up. The fishermen have netted dozens of the boats. They "
             "came down the river, they say, so you have walked the wrong way."},
            {"WaterMill",
             "The wheel has never turned so merrily. A boat shoots out of the race and into your hand. It says: I "
             "can see a big tree from here."},
            {"Orchard",
             "There are plenty of big trees here, all dripping down your neck. None has a boy in it. But the ditch "
             "is bringing another boat from the wood."},
            {"Kitchen",
             "The farmer's wife hangs your socks over the range. She has heard hammering in the wood, she says. She"
             " packs two slices of cake, in case you should need two."},
            {"Greenhouse",
             "The rain drums on the glass while you fold a boat of your own. Then you remember that boats do not "
             "sail uphill. You will have to deliver it by hand."},
            {"RuinedChapel",
             "Water pours from every broken arch, and the frogs are singing. The stream is no wider than your hand "
             "now. The ink on this boat is still wet."},
            {"TreeHouse",
             "A boy is sitting under the eaves, with the very last page of an atlas. You hand him your boat. It "
             "says: yes, and I have brought cake."},
            {"Glade", "His name is Robin, and it is a very good game. You race boats under Aunt Bryony's bridge until "
                      "supper. Neither of you is in any hurry for the rain to stop."},
        }};
}

} // namespace art::scenes
