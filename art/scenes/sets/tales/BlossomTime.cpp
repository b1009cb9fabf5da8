/*
 * Supplies the spring set as one block of data: how it is titled, what suits it, and a wedding
 * story in twelve scenes. Each scene gives a place and the text that goes with it. The texts form
 * a chase after a stolen ring, so they make sense only in the order given. The function takes no
 * input and keeps no state.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// Some texts prepare for later ones. The thimble given in the glade is what the magpie accepts in
// the chapel, and the coloured glass mentioned there points to the rose window. The bride must not
// be told in the bakery, which is what makes her answer on the green a surprise. Move or rewrite
// such scenes in pairs.
ArtSet tales::blossomTime() {
    // Neighbouring string literals are joined without a space between them, so each break inside a
    // text needs one at the end of one piece or the start of the next. The unwanted list adds
    // Pumpkin and Chestnut to the winter things, as both belong to autumn.
    return {
        .id = "blossom_time",
        .title = "Mossvale",
        .subtitle = "Blossom Time",
        .season = seasons::blossom(),
        .themes = themes::Garden,
        .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Pumpkin", "Chestnut"},
        .tune = "blossom",
        .cover = "TreeHouse",
        .synopsis = "Every tree in Mossvale is in flower, and there is to be a wedding. There is only one small "
                    "difficulty. A magpie has taken the ring.",
        .scenes = {
            {"TreeHouse",
             "Here the miller's son asked the baker's daughter to marry him, and today is the day. He took out the "
             "ring for one last polish. A magpie thought that it looked very nice."},
            {"Orchard",
             "A flash of black and white goes through the apple blossom. You run after it, with petals in your "
             "hair. All that it drops is a teaspoon."},
            {"Bakery",
             "The bride is icing her own cake, and must not be told. She asks why you are so out of breath. Behind "
             "her, a long tail slips past the window."},
            {"MarketStreet",
             "The flower sellers have been up since four. The magpie has robbed them too, of a yard of white "
             "ribbon. It trails over the rooftops like a clue."},
            {"Clockmaker",
             "The clockmaker is missing his smallest golden wheel. He offers to put the town clock back by an hour."
             " Nobody will notice, he says, on a day like this."},
            {"WaterMill",
             "The groom is pacing up and down in his best boots. Petals are going round and round on the wheel. He "
             "saw the thief fly off towards the glasshouse."},
            {"Greenhouse",
             "The gardener is tying the bouquet, and has lost a wisp of her softest moss. Ribbon, moss and shiny "
             "things, she says. Somebody else is setting up house."},
            {"Cove",
             "The magpie has been here for a pearly shell. You sit on the sand and think like a bird. Where would "
             "you live, if you loved bright things?"},
            {"Glade",
             "Aunt Bryony laughs, and gives you a silver thimble. Never rob a magpie, she says, but always offer a "
             "trade. Then she tells you where the sun shines through coloured glass."},
            {"Attic", "First you need something old and something blue. The trunk has both, and a veil that smells of "
                      "lavender. Across the valley, the bell begins to ring."},
            {"RuinedChapel",
             "The nest is over the rose window, with a very proud bride in it. She considers the thimble, and lets "
             "the ring fall. It lands in the groom's hand just as he needs it."},
            {"VillageGreen",
             "There is dancing until the grass is pink with petals. The bride knew all along, of course. She leaves"
             " two crumbs of cake on the fence, for the other happy couple."},
        }};
}

} // namespace art::scenes
