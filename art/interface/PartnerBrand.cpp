/*
 * Draws the partner edition's logo, header, header line, backdrop and daily bonus board, and adds
 * them to the atlas. Small helpers for the stars, the name and the tagline keep the look the same
 * wherever they are used. The bonus board is built in order, from rays and frame to boxes and then
 * coins, since each step covers part of the one before.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/Treasure.hpp"
#include "art/interface/kit/Lettering.hpp"
#include "art/interface/kit/Lighting.hpp"

// The partner edition's own look: gold on a blue night.
namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

constexpr Colour midnight{0x011335};
constexpr Colour royalBlue{0x1c4fd0};
constexpr Colour navyInk{0x0a0f38};

// Scatters stars over an area that starts at the canvas's origin. Each star carries its own colour
// and opacity, so one draw is enough for all of them.
void drawNightStars(Canvas& canvas, Point area, int count, double largest) {
    Shape stars;
    for (int i = 0; i < count; ++i) {
        const Point place{area.x * (0.5 + 0.49 * scatter(i, 1)), area.y * (0.5 + 0.46 * scatter(i, 2))};
        const double size = 0.5 + 0.5 * scatter(i, 3);
        stars +=
            sparkle(largest * (0.25 + 0.75 * size * size * size)).at(place).coloured({0xfff0c0, 0.25 + 0.5 * size});
    }
    canvas.draw(stars);
}

void drawName(Canvas& canvas, Point centre, double size) {
    drawHeadline(canvas, script("Glimmora", size).at(centre), size, navyInk);
}

void drawTagline(Canvas& canvas, Point centre, double height) {
    // The ribbon's width follows from its height, to suit this wording: a height of 38 gives a
    // band 186 wide. A longer text would need another factor.
    drawRibbon(canvas, centre, 4.9 * height, height, colours::berry);
    drawCaption(canvas, print("FREE SLOTS", 0.72 * height).at(centre), 0.5 * height);
}

Picture productLogo() {
    Canvas canvas = Canvas::centred(288, 256);
    drawMedallion(canvas, 116, royalBlue);
    canvas.draw(star(5, 38, 19, 2).at(0, -66), gold(20).faceted().outlined(2.5, navyInk).raised(3));
    // The star is turned and moved before it is mirrored, so the two small stars lean in opposite
    // directions.
    canvas.draw(star(5, 19, 10, 1).turned(18).at(56, -52).mirrored(),
                gold(10).faceted().outlined(2, navyInk).raised(2));
    drawName(canvas, {0, 0}, 70);
    drawTagline(canvas, {0, 64}, 38);
    return canvas.picture();
}

Picture header() {
    Canvas canvas(540, 165, 2);
    canvas.fill({.paint = radial({0x3f74f0, 0x1c3fae, 0x101c66, midnight}, {0.5, 0.5}, 0.8)});
    // The rays reach 300 from (270, 80), beyond the farthest corner at about 283, so their ends
    // never show.
    canvas.draw(sunburst(22, 300).at(270, 80), {.paint = radial({{0xcfe4ff, 0.3}, {0xcfe4ff, 0}}, {0.5, 0.5}, 0.65)});
    drawNightStars(canvas, {540, 165}, 50, 7);

    // The coin is made at size 1, so that scaling it by 44 gives a coin of size 44.
    const Shape coin = coinFace(gold, star(5, 31, 15, 1), 1);
    // The top corners stay free for a close button.
    const Shape hoard = coin.scaled(44).turned(-20).at(38, 132) + coin.scaled(28).turned(15).at(24, 88);
    const Style standing = Style{}.outlined(1.2, navyInk).raised(2);
    // 270 is half the canvas's width, so the coins at 38 and 24 return at 502 and 516.
    canvas.draw(hoard.mirrored(270), standing);
    // The gems are placed one by one rather than mirrored, because each side has different kinds.
    canvas.draw(gem(Gem::emerald, 44).turned(-18).at(72, 84) + gem(Gem::ruby, 40).turned(18).at(470, 84) +
                    gem(Gem::amethyst, 32).turned(14).at(96, 136) + gem(Gem::sapphire, 34).turned(14).at(446, 134),
                standing);
    drawName(canvas, {270, 58}, 88);
    drawTagline(canvas, {270, 127}, 32);
    drawSparkle(canvas, {140, 34}, 13);
    return canvas.picture();
}

Picture headLine() {
    Canvas canvas(16, 6);
    canvas.fill({.paint = down({0xb8862c, 0xfffbe0, 0xffe690, 0xe0b040, 0x8a5c14})});
    return canvas.picture();
}

/// Panels of any height lie on it, so it fades out downwards.
Picture backdrop() {
    Canvas canvas(480, 720);
    // The last two stops lose their opacity, down to none at the bottom edge.
    canvas.fill({.paint = down({0x14339a, 0x0d2474, 0x081a58, {0x04143e, 0.9}, midnight.faded(0)})});
    canvas.draw(sunburst(20, 700).at(240, -20), {.paint = radial({{0x9cc0ff, 0.17}, {0x9cc0ff, 0}}, {0.5, 0}, 0.75)});
    // The area is only 90 high, which keeps the stars in the top strip.
    drawNightStars(canvas, {480, 90}, 14, 4);
    return canvas.picture();
}

// The canvas and the atlas entry both use this, and they must agree.
constexpr double bonusResolution = 1.25;
// The middle of the board, halfway between its edges at 156 and 616. It is not the middle of the
// canvas, which is 388, so centred parts must use this value.
constexpr double bonusMiddle = 386;

void drawBonusBoard(Canvas& canvas) {
    canvas.draw(sunburst(24, 318).at(bonusMiddle, 320), {.paint = radial({0xffe9a0, {0xffe9a0, 0.5}, {0xffe9a0, 0}})});
    canvas.draw(slab(156, 100, 616, 584, 44), gold(9).outlined(3, navyInk).raised(8));
    canvas.draw(slab(174, 118, 598, 566, 28), enamel(0x1a3596, 0).outlined(2, navyInk).sunk(8));
    drawRibbon(canvas, {bonusMiddle, 92}, 480, 84, colours::berry);
    drawHeadline(canvas, script("Daily Bonus", 74).at(bonusMiddle, 90), 74);
}

/// The game writes the total, its caption, the day's win and the day over these, and circles the day's place.
void drawBonusBoxes(Canvas& canvas) {
    constexpr int days = 7;
    // The seven places run from 265 to 265 + 6 * 41 = 511. The game's circle relies on these
    // positions, so they cannot move alone.
    constexpr double firstDay = 265, daySpacing = 41;
    canvas.draw(slab(216, 163, 556, 247, 20), gold(5).outlined(2).raised(4));
    canvas.draw(slab(226, 172, 546, 238, 12), Style{.paint = down({0xfff6c8, 0xffdc70})}.sunk(3));
    canvas.draw(slab(236, 328, 546, 394, 33), parchment(5).outlined(3, 0xd9a030).raised(4));
    canvas.draw(coinFace(gold, star(5, 31, 15, 1), 76).at(246, 361), Style{}.outlined(2).raised(3));
    drawRibbon(canvas, {bonusMiddle - 1.5, 468}, 290, 58, 0xffd75a);
    for (int day = 0; day < days; ++day) {
        const Point place{firstDay + daySpacing * day, 526};
        canvas.draw(circle(15.5).at(place), enamel(royalBlue, 4).outlined(2, 0xffd75a));
        // Days count from 0 in the loop but are written from 1.
        drawCaption(canvas, print(std::to_string(day + 1), 22).at(place), 12);
    }
}

Picture dailyBonus() {
    Canvas canvas(776, 640, bonusResolution);
    drawBonusBoard(canvas);
    drawBonusBoxes(canvas);
    const Shape coin = coinFace(gold, star(5, 31, 15, 1), 1);
    // Each size is drawn separately, so later coins overlap earlier ones with their own outline
    // and shadow. Mirroring about the board's middle puts the coin at 128 also at 644.
    for (const Shape& piece : {coin.scaled(62).at(128, 520), coin.scaled(84).turned(-15).at(160, 570),
                               coin.scaled(56).turned(20).at(222, 596)})
        canvas.draw(piece.mirrored(bonusMiddle), Style{}.outlined(2).raised(4));
    drawSparkle(canvas, {228, 170}, 22);
    drawSparkle(canvas, {612, 330}, 26);
    return canvas.picture();
}

} // namespace

void addPartnerBrand(picture::Atlas& atlas) {
    atlas.add("qz_slots", productLogo());
    atlas.add("qz_slots_header", header());
    atlas.add("torvHeadLine", headLine());
    atlas.add("torv_bg", backdrop());
    atlas.add("torv_dailyReturnBonus", dailyBonus(), Trim::yes, bonusResolution);
}

} // namespace art::interface
