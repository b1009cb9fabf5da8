/*
 * Puts together the autumn set: its titles, season, themes, tune and cover, and twelve scenes that
 * tell one story. Each scene pairs the name of a place with the text told there. Nothing is
 * computed or kept between calls, so each call returns a fresh and equal set. The order of the
 * scenes is the order of the plot, in which helpers give one part of a lost recipe after another.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// Scenes cannot be swapped freely. The kitchen sets the task of asking the helpers, the glade
// hints at a spice from over the sea before the harbour provides it, and the dish and the cuckoo
// are found before the baking. Granny goes to sea in the first scene and must not be back before
// the last.
ArtSet tales::amberAutumn() {
    // The two themes are joined with a bitwise or, so the set draws on both. Pumpkins and
    // chestnuts, which the spring and summer sets refuse, are left out of the unwanted list
    // because they suit the season. The cover is also the first scene.
    return {.id = "amber_autumn",
            .title = "Mossvale",
            .subtitle = "Amber Autumn",
            .season = seasons::autumn(),
            .themes = themes::Farm | themes::Forest,
            .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Tulip", "Flamingo"},
            .tune = "autumn",
            .cover = "Orchard",
            .synopsis = "The leaves are turning, and the harvest supper is tonight. But nobody can remember how to make"
                        " Granny Russet's famous pie. The recipe must be somewhere.",
            .scenes = {
                {"Orchard",
                 "The harvest supper is tonight, and there has never been one without Granny Russet's pie. But Granny "
                 "has gone to sea, and taken her memory with her. Apples, at least, seem a safe beginning."},
                {"Kitchen",
                 "Her recipe book falls open at the right page, and the page is all jam. Only one line can be read. It "
                 "says: ask everyone who ever helped me."},
                {"WaterMill",
                 "The miller remembers the flour, for he always ground it twice. He fills a bag while the leaves sail "
                 "down the race. Try the woods for the nuts, he says."},
                {"TreeHouse",
                 "Granny paid the children in crusts for every cap full of hazelnuts. This year the squirrels got there"
                 " first. After some bargaining, they agree to share."},
                {"Glade",
                 "Aunt Bryony's part was the blackberries from behind her cottage. She has saved the last of them in a "
                 "teacup. There was a spice as well, she thinks, from over the sea."},
                {"Harbour",
                 "The spice boat is in, smelling of far away. Her captain knows just what you want. One stick of "
                 "cinnamon, he says, and never two."},
                {"MarketStreet",
                 "Butter from the first stall, and brown eggs from the second. Every seller knows one small piece of "
                 "the secret. Your basket is growing heavy."},
                {"Attic",
                 "The pie dish is up here somewhere, under forty years of keepsakes. You find it in the trunk, wrapped "
                 "in a wedding veil. It is as wide as a cartwheel."},
                {"RuinedChapel",
                 "The bees who live in the old wall gave Granny her honey. They are drowsy now, and hardly mind at all."
                 " You thank them politely, as she always did."},
                {"Clockmaker",
                 "The clockmaker timed the baking every year. It takes exactly as long as the cuckoo needs to call "
                 "twice. He lends you the cuckoo."},
                {"Bakery",
                 "Only the baker's oven is big enough. One by one your helpers come in to watch the crust turn gold. So"
                 " that was the secret: it takes a whole valley."},
                {"VillageGreen",
                 "The tables are laid under the falling leaves. A small old lady in a sailor's cap takes the first "
                 "bite. Not bad, says Granny Russet, and holds out her plate for more."},
            }};
}

} // namespace art::scenes
