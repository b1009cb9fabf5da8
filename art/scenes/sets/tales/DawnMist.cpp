/*
 * Defines the misty set, from its titles and tune to the twelve places that it visits. The scenes
 * follow a blackbird who collects the seven notes of his song, so their texts keep a running
 * count. The function just fills in an ArtSet and returns it, with no input and no state. Whoever
 * changes the order of the scenes has to change the count as well.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The count runs like this: the glade, the mill, the orchard and the market give notes one to
// four, and the library, which speaks of four, gives their order. The harbour and the cove add the
// fifth and sixth. The greenhouse fails to give the seventh, the green hears six, and the pass
// completes the song. A scene taken out of the first eight would upset the numbers after it.
ArtSet tales::dawnMist() {
    // The cover is the place of the first scene, where the song is lost. Places are written as
    // single words, such as "SnowyPass", in the form that placeNamed() compares letter by letter.
    return {
        .id = "dawn_mist",
        .title = "Mossvale",
        .subtitle = "Dawn Mist",
        .season = seasons::mist(),
        .themes = themes::Music,
        .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Ice Cream"},
        .tune = "dawn-mist",
        .cover = "RuinedChapel",
        .synopsis = "Mist lies over Mossvale, and the morning will not begin. The blackbird who wakes the sun has "
                    "forgotten his song. Tread softly, and listen.",
        .scenes = {
            {"RuinedChapel",
             "Every morning a blackbird sings from these arches, and the sun gets up to listen. Today he opens his "
             "beak, and nothing comes. He has lost his song in the mist, all seven notes of it."},
            {"Glade", "Songs do not vanish, says Aunt Bryony, they only settle, like dew. And there is the first note, "
                      "dripping from her eaves. The blackbird swallows it whole."},
            {"WaterMill",
             "You hear the mill long before you see it. The second note is caught in the wheel, and comes round "
             "once in every turn. You catch it on the third try."},
            {"Orchard",
             "The trees stand about like cattle in the white. An apple lets go and lands in the grass. That is the "
             "third note, a low and round one."},
            {"MarketStreet",
             "The stalls are laid out, but nobody comes, for nobody can tell that it is morning. Only the fountain "
             "is awake. The fourth note is splashing about in it."},
            {"Library",
             "The blackbird has four notes now, and no idea of their order. You find the tune in a book of old "
             "airs. He reads it from your shoulder, with his head on one side."},
            {"Harbour",
             "The sea and the sky are the same soft grey. Somewhere out there, a bell is rocking on a buoy. The "
             "fifth note comes ashore with the tide."},
            {"Cove",
             "The wreck looms up like a ship in a dream. You hold a shell to the blackbird's ear. He listens for a "
             "long time, and comes away with the sixth."},
            {"Greenhouse",
             "You try the fountain, the flowerpots and every pane of glass. They all ring very prettily. Not one of"
             " them is the seventh note."},
            {"VillageGreen",
             "The fair stands waiting, and every cobweb is strung with pearls. The blackbird sings his six notes "
             "and stops. The sun turns over and goes back to sleep."},
            {"TreeHouse",
             "You climb until the mist lies below you like a lake. Perhaps the last note has floated up, you think."
             " The blackbird says nothing, and looks at the mountain."},
            {"SnowyPass",
             "At the top you are so out of breath that you whistle. That is it! The blackbird sings all seven "
             "notes, and the sun comes up to see who helped."},
        }};
}

} // namespace art::scenes
