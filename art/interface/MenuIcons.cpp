/*
 * Draws the menu's icons and adds them to the atlas, trimmed. All start from the same blank
 * square, so sizes and positions can be compared between icons. Helpers then build the families: a
 * cutout on a medallion, a framed clue, or a spread of cards on a medallion. The cards reuse the
 * faces of the real card pictures, so a change to those shows here too.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/Treasure.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"

namespace art::interface {
namespace {

using picture::Picture;

/// Every icon is drawn 100 units square.
Canvas blankIcon() {
    // At 2.24 pixels to the unit an icon is 224 pixels square before trimming.
    return Canvas::centred(100, 100, 2.24);
}

Canvas medallion(Colour colour) {
    Canvas canvas = blankIcon();
    drawMedallion(canvas, 45, colour);
    return canvas;
}

Picture emblem(std::string_view cutoutName, Colour colour, double size) {
    Canvas canvas = medallion(colour);
    canvas.draw(cutout(cutoutName, size), figure(size));
    return canvas.picture();
}

/// A framed tile like those in the item panel, showing what the player would be given to go by.
Picture clue(const Shape& content, const Style& style) {
    Canvas canvas = blankIcon();
    canvas.draw(box(88, 88, 14), gold(3.2).outlined(1.6).raised(2));
    canvas.draw(box(76, 76, 9), parchment().outlined(0.9).sunk(2.5));
    canvas.draw(content, style);
    return canvas.picture();
}

Shape card(const Picture& face, const Shape& content = {}) {
    // The face is cut to a slightly smaller rounded square, 48.5 out of 50, which takes off its
    // sharp corners. The content is added after the cut, so it is not clipped.
    return (image(face, 50) & box(48.5, 48.5, 4)) + content;
}

Picture cardSpread(Colour colour, const std::vector<Shape>& cards) {
    Canvas canvas = medallion(colour);
    // Cards are drawn one at a time, so each has its own outline and shadow over those before it.
    // The last in the list lies on top.
    for (const Shape& one : cards)
        canvas.draw(one, Style{}.outlined(1.2).raised(2));
    return canvas.picture();
}

Picture threeGems() {
    Canvas canvas = medallion(colours::dusk);
    const Style polish = Style{}.outlined(1.2).raised(2);
    canvas.draw(gem(Gem::emerald, 42).turned(-16).at(-22, 12), polish);
    canvas.draw(gem(Gem::sapphire, 42).turned(16).at(22, 11), polish);
    // The ruby comes last and overlaps the two gems behind it.
    canvas.draw(gem(Gem::ruby, 46).at(0, -12), polish);
    drawSparkle(canvas, {-11, -25}, 9);
    drawSparkle(canvas, {30, 3}, 6);
    return canvas.picture();
}

} // namespace

void addMenuIcons(picture::Atlas& atlas) {
    const auto add = [&](const char* name, Picture icon) { atlas.add(name, std::move(icon), picture::Trim::yes); };
    add("diff_easy", emblem("snail", colours::moss, 62));
    add("diff_normal", emblem("hourglass-not-done", colours::dusk, 64));
    add("diff_hard", emblem("dragon-face", colours::pumpkin, 68));
    add("diff_practice", emblem("bullseye", colours::teal, 62));

    // Both clues use this one teapot, so the silhouette matches the picture exactly.
    const Shape teapot = cutout("teapot", 64);
    add("findByPic", clue(teapot, figure(64)));
    add("findBySil", clue(teapot.silhouette(), flat(0x2c1a14)));
    // The tapering stroke is a flourish under the letters, joined to them so that both get the
    // same enamel.
    add("findByWord", clue(script("Abc", 42) + taper(curve("M -26 24 C -8 18 10 27 28 20"), 3.5, 1),
                           enamel(0x7a2a1c, 1.2).raised(0.8)));
    add("findByRand", clue(cutout("game-die", 58), figure(58)));

    const Picture front = cardFront(), back = cardBack();
    const Shape found = card(front, cutout("mushroom", 34));
    // The same face is used twice, since the two cards have to show a matching pair.
    add("pairs", cardSpread(colours::teal, {found.turned(-14).at(-15, -9), found.turned(11).at(15, 11)}));
    // The owl is last in the list, so it lies in front of the two face-down cards.
    add("classic", cardSpread(colours::plum, {card(back).turned(-22).at(-16, 0), card(back).turned(22).at(16, 0),
                                              card(front, cutout("owl", 36)).at(0, 4)}));
    add("arcade", emblem("trophy", colours::sky, 60));
    add("match3", threeGems());

    add("glh", emblem("world-map", colours::teal, 62));
    add("cxp_button", emblem("wrapped-gift", colours::dusk, 58));
}

} // namespace art::interface
