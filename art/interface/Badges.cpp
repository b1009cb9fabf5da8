/*
 * Draws the rating stars, mode badges, price locks and a few single signs, and gives them their
 * names in the atlas. Each picture gets a fresh canvas and is painted from back to front, so later
 * shapes cover earlier ones. Most canvases have their origin in the middle, but the ribbon's
 * begins at a corner. Earned and empty stars are built on the same two outlines, so one can take
 * the other's place without a jump.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"

namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

Shape ratingStar() {
    return star(5, 59, 33, 5).at(0, 2);
}

Picture earnedStar(Point glint) {
    Canvas canvas = Canvas::centred(128, 128);
    canvas.draw(ratingStar(), gold(5).painted(down({0xffc93a, 0xdd7a10})).outlined(3.5).raised(2.5));
    Style face = gold(30).faceted();
    face.gloss = 0.45;
    face.relief = 0.75;
    // It has the same centre as the star beneath but reaches 50 instead of 59, which leaves a gold
    // rim all round.
    canvas.draw(star(5, 50, 26, 2).at(0, 2), face);
    drawSparkle(canvas, glint, 15);
    return canvas.picture();
}

Picture emptyStar() {
    Canvas canvas = Canvas::centred(128, 128);
    canvas.draw(ratingStar(), enamel(0x9c8874, 4).outlined(3.5).raised(2.5));
    canvas.draw(star(5, 50, 26, 2).at(0, 2), Style{.paint = down({0x40302c, 0x5c483e})}.sunk(4));
    return canvas.picture();
}

/// The game also shows these inverted, which turns the navy to cream and the cream to navy.
Picture modeBadge(const Shape& glyph) {
    Canvas canvas = Canvas::centred(96, 96);
    canvas.draw(circle(46.5), {.paint = down({0x14203e, 0x060c22})});
    // Ring and glyph are joined into one shape of one colour, so the badge keeps to cream on navy.
    canvas.draw(ring(43, 39.5) + glyph, flat(0xf8eed4));
    return canvas.picture();
}

Picture priceLock(std::string_view price) {
    Canvas canvas = Canvas::centred(112, 112);
    // The padlock has to be drawn first, because it returns the point where the price belongs.
    const Point middle = drawPadlock(canvas, {0, -2}, 100, gold(0));
    drawCaption(canvas, print(price, 39).at(middle), 50);
    return canvas.picture();
}

Picture freeRibbon() {
    Canvas canvas(144, 144);
    // The turn comes before the move, or it would swing the shape round the corner of the canvas.
    // A strip of 240 is longer than the canvas's diagonal of about 204, so its ends stay out of
    // sight.
    const auto diagonal = [](const Shape& shape) { return shape.turned(-45).at(50, 50); };
    canvas.draw(diagonal(box(240, 44)), enamel(colours::berry, 3).outlined(2).raised(3));
    // The band reaches 22 to either side of its middle, so the gold lines at 18 run 4 inside its
    // edges.
    canvas.draw(diagonal(box(240, 2.5).at(0, 18).mirroredDown()), gold(0));
    drawCaption(canvas, diagonal(print("FREE", 34)), 26);
    return canvas.picture();
}

Picture friendsBadge() {
    Canvas canvas = Canvas::centred(112, 112);
    drawMedallion(canvas, 50, colours::teal);
    drawCaption(canvas, sign(Sign::friends, 52), 36);
    return canvas.picture();
}

Picture optionsButton() {
    Canvas canvas = Canvas::centred(128, 128);
    canvas.draw(circle(57), plaster(1, 0.85, 5).outlined(3.5, 0x101008).raised(2));
    canvas.draw(circle(48), plaster(0.08, 0.2, 0).sunk(4));
    // The cog comes last and stands raised in the sunken disc of 48, around which the plate of 57
    // leaves a rim of 9.
    canvas.draw(sign(Sign::cog, 88), {.bevel = 4, .outline = 2, .outlineColour = 0x101008, .elevation = 3});
    return canvas.picture();
}

} // namespace

void addBadges(picture::Atlas& atlas) {
    atlas.add("star_empty", emptyStar());
    // The three earned stars differ only in where the sparkle sits.
    atlas.add("star_0", earnedStar({-26, -12}));
    atlas.add("star_1", earnedStar({-7, -30}));
    atlas.add("star_2", earnedStar({24, -12}));

    atlas.add("modes/picture", modeBadge(sign(Sign::picture, 52)));
    atlas.add("modes/word", modeBadge(print("Aa", 48).at(0, -2)));
    // The coloured cutout is reduced to its silhouette, a plain shape that can be joined with the
    // ring.
    atlas.add("modes/silhouette", modeBadge(cutout("rabbit", 56).silhouette()));
    atlas.add("modes/random", modeBadge(sign(Sign::shuffle, 54)));
    atlas.add("modes/timed", modeBadge(sign(Sign::hourglass, 52)));
    atlas.add("modes/challenge", modeBadge(sign(Sign::bolt, 64).at(0, 3)));

    atlas.add("lock100", priceLock("100"));
    atlas.add("lock200", priceLock("200"));
    atlas.add("free", freeRibbon());
    atlas.add("facebook", friendsBadge());
    atlas.add("button-options", optionsButton());
    atlas.add("particle", glowParticle());
    atlas.add("star_particle", starParticle(), Trim::no, 2);
}

} // namespace art::interface
