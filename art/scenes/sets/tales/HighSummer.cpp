/*
 * Builds the summer set: titles, season, two themes, tune, cover, and a treasure hunt in twelve
 * scenes. The story gathers three old pirates and the three parts of a key on the way from an
 * attic to a beach. Since each clue names or hints at the next step, the order of the scenes is
 * part of the story. The function returns constant data and touches nothing else.
 */
#include "art/scenes/sets/tales/Tales.hpp"

namespace art::scenes {

// The numbers have to agree: three pirates sign the map in the attic, and the miller, the seller
// of ices and Aunt Bryony each hold a third of the key. All three parts are found, in the mill,
// the market and the glade, before the key is used in the cave. The message in the greenhouse, to
// ask the captain, leads to Bryony in the next scene.
ArtSet tales::highSummer() {
    // With twelve scenes, the limit of five scenes for an item matters: full hands of 46 make 552
    // places, and 552 divided by 5 means at least 111 different items. Each unwanted name makes
    // that supply smaller. Joining two themes with a bitwise or makes it wider.
    return {.id = "high_summer",
            .title = "Mossvale",
            .subtitle = "High Summer",
            .season = seasons::summer(),
            .themes = themes::Travel | themes::Toys,
            .unwanted = {"Snowman", "Sledge", "Ski Boot", "Ice Skate", "Penguin", "Mammoth", "Gloves", "Scarf",
                         "Pumpkin", "Chestnut"},
            .tune = "high-summer",
            .cover = "Cove",
            .synopsis = "It is the longest day of the year, and you have found a treasure map. It was drawn in crayon, "
                        "fifty summers ago. Bring a hat.",
            .scenes = {
                {"Attic",
                 "It is the first day of the holidays, and too hot to do anything sensible. In the trunk you find a "
                 "map, drawn in crayon fifty summers ago. It is signed by three dreadful pirates."},
                {"TreeHouse",
                 "The map begins at the pirates' headquarters. Their rules are still nailed to the wall: no grown-ups, "
                 "and no baths. Take forty paces, it says, towards the sound of water."},
                {"WaterMill",
                 "The miller turns rather red when he sees the map. He was once known as Barnacle Bill. He gives you a "
                 "third of a key, and asks if he may come too."},
                {"Orchard",
                 "The bees are loud, and the shade is full of sleeping hens. The next clue is carved on the oldest "
                 "tree. It has grown so high that you need the ladder."},
                {"MarketStreet",
                 "The cobbles are hot enough to bake on. The lady who sells ices was Mad Meg, the terror of the seas. "
                 "She shuts up her stall, and fetches her part of the key."},
                {"Greenhouse",
                 "The map calls this the Steaming Jungle, and today it is no exaggeration. Under the fountain is a "
                 "message in a bottle. It says: ask the captain."},
                {"Glade",
                 "Aunt Bryony is cooling her feet in the brook. She looks at her old crew, and slowly puts on an eye "
                 "patch. The last third of the key has been round her neck all along."},
                {"VillageGreen",
                 "No pirate sails without provisions. You take on lemonade, strawberries and a large pork pie. The crew"
                 " sings a song that you are not to repeat."},
                {"Harbour",
                 "Their old ship was a bathtub, so you borrow a better one. The sea is as flat and blue as a plate. "
                 "Captain Bryony gives the order to cast off."},
                {"ShipCabin",
                 "The three of them quarrel happily over the chart. What they took for an island turns out to be jam. "
                 "You take the wheel yourself."},
                {"CrystalCave",
                 "In the cool of the cave, a cross is chalked on the rock. The key fits, and the biscuit tin creaks "
                 "open. Inside are nine marbles, and a promise to come back one day."},
                {"Cove",
                 "You share out the treasure on the warm sand, and then everybody swims. The sun seems to have no plans"
                 " for setting. Before you leave, you bury the tin again, and draw a new map."},
            }};
}

} // namespace art::scenes
