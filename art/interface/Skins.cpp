#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"

// Everything here is tinted by the game. A skin's corners must end before its stretched middle begins.
namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

constexpr double resolution = 2.5;
constexpr Colour edge{0x1c1008};

/// A board with bowed ends and a raised rim. The game centres its label on the face, which is why the margins are
/// uneven, and stretches the middle, which draws the flecks out into the grain of wood.
Picture menuBoard(double width, double height, double bow) {
    const double left = 2.5, top = 2.2, right = width - 4, bottom = height - 10;
    const auto board = [&](double inset, double rounding) {
        const double margin = inset + rounding, reach = (bottom - top) / 2 - margin;
        const auto end = [&](double t) { return Point{right - margin - bow * t * t, (top + bottom) / 2 + reach * t}; };
        Line half{{0.4 * width, bottom - margin}, {0.4 * width, top + margin}};
        for (int step = -16; step <= 16; ++step)
            half.push_back(end(step / 16.0));
        return polygon(half, rounding).mirrored((left + right) / 2);
    };
    Canvas canvas(width, height, resolution);
    canvas.draw(board(0, 7).repeated(6, {0, 1}), plaster(0.6, 0.4, 2).outlined(1.7, edge).raised(1.4));
    canvas.draw(board(0, 7), plaster(1, 1, 1.6));
    const Ramp glaze{0xd8ccc8, 0xb4a4a8, 0x847888, 0x585064};
    const Style face{.paint = radial(glaze, {0.5, 0.24}, 0.8), .grain = 0.2, .fleck = {5, 0.9}};
    canvas.draw(board(4.6, 3.5), face.outlined(1.2, 0x302428).sunk(1));
    return canvas.picture();
}

Picture smallButton(bool pressed) {
    const double top = pressed ? 5.5 : 1.5, bottom = top + 39;
    Canvas canvas(46, 48, resolution);
    canvas.draw(slab(2, top, 44, 46, 15), plaster(0.62, 0.46, 2).outlined(1.6, edge));
    canvas.draw(slab(2, top, 44, bottom, 13), {.paint = plain(pressed ? 0xd0d0d0 : 0xffffff), .bevel = 1.5});
    const Ramp glaze = pressed ? Ramp{0x848c8c, 0xa8b0b0} : Ramp{0xfafaf4, 0xf4f6f0, 0xb0c0c0, 0xa4b4b8};
    const Style face{.paint = down(glaze), .grain = 0.07, .fleck = {3, 0.6}};
    canvas.draw(slab(6.5, top + 4, 39.5, bottom - 4, 9), face.outlined(1, {0x000000, 0.45}));
    return canvas.picture();
}

/// A rail with a vine that grows outwards from a blossom in the middle.
Picture panelBorder() {
    Canvas canvas = Canvas::centred(1080, 56);
    const Style carved = plaster(1, 0.9, 2.5).outlined(1, edge);
    canvas.draw(slab(-560, -27, 560, -20) + slab(-560, -16.5, 560, -14.5), carved);

    const Line wave = curve("M 20 -4 C 50 16 80 10 105 0 C 130 -10 160 -8 185 2 C 210 10 240 8 265 -2 "
                            "C 290 -9 320 -6 345 0 C 365 4 385 2 400 -2");
    const Shape beads = circle(4).at(436, -3) + circle(3).at(454, -3) + circle(2).at(469, -3);
    canvas.draw((sprig(wave, 17, 25, 15) + beads).mirrored(), carved);
    canvas.draw(blossom(23).at(0, -2), plaster(1, 0.9, 6).outlined(2, edge));
    canvas.draw(circle(7).at(0, -2), plaster(1, 0.8, 6).outlined(2, edge));
    return canvas.picture();
}

} // namespace

void addSkins(picture::Atlas& atlas) {
    atlas.add("mainMenuBtn_2x", menuBoard(80, 86, 5), Trim::no, resolution);
    atlas.add("mainMenuBtnBig_2x", menuBoard(56, 124, 4), Trim::no, resolution);
    atlas.add("menu-btn_2x", smallButton(false), Trim::no, resolution);
    atlas.add("menu-btn-d_2x", smallButton(true), Trim::no, resolution);
    atlas.add("panel-border", panelBorder());
}

} // namespace art::interface
