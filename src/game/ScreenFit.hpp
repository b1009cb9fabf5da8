#pragma once

#include "game/Prelude.hpp"
#include "runtime/text/TextFormat.hpp"

namespace game {

/// The one place that knows the shape of the screen: how it differs from the 480 x 800 that every layout was drawn
/// for, the room that is safe to lay out in, and the smallest area that a finger is sure to hit. Screens ask it, and
/// none carries a case of its own for a device.
class ScreenFit {
public:
    static constexpr int designWidth = 480;
    static constexpr int designHeight = 800;
    /// The shorter side of the smallest touch area that both phone makers ask for: 44 points, or 48 dp.
    static constexpr double touchMillimetres = 7;
    /// The least height of a capital letter that is read without effort at arm's length, in millimetres, and that of
    /// the names on the item tiles, which the player reads most.
    static constexpr double legibleCapital = 1.2;
    static constexpr double tileCapital = 1.3;
    /// Up to this height over width a screen shows every layout as drawn: the design's 5:3 and the 16:9 phones.
    static constexpr double tallestDrawnAspect = 1.8;

    /// Takes the metrics that the engine has measured, and gives the stage its smallest touch.
    static void measure();

    /// Height over width: 5:3 on the design's screen, 20:9 on a tall phone, 4:3 on most tablets.
    static double aspect();
    /// The height that the design's proportions give the screen's width: the screen's own height on the design's
    /// shape, less on a taller screen and more on a wider one.
    static double designedHeight();
    /// The screen is clearly wider for its height than the design, as a 4:3 tablet is: a grid of thumbnails has room
    /// for a fifth column.
    static bool isWide();
    /// The screen is a little wider for its height than the design's: the daily wheel is drawn narrower than the
    /// content.
    static bool narrowsTheWheel();
    /// The screen is wider for its height than a 7:5 one, too short for roomy form fields: they take smaller text in
    /// lower boxes.
    static bool compactsFormFields();
    /// The screen is taller for its width than the design's 5:3, as every phone is.
    static bool isTallerThanDesigned();
    /// The screen is taller for its width than the tallest drawn shape, as the tall phones are.
    static bool isTall() { return extraHeight() > 0; }
    /// The height that the screen has beyond the tallest drawn shape at its width: 0 on all but the tall phones.
    static double extraHeight();
    /// That share of the extra height: the room by which a layout opens its gaps or grows on a tall phone.
    static double extraHeight(double share) { return share * extraHeight(); }
    /// Of a tall phone's extra height, the share by which each gap between a dialog's rows grows, unless the dialog
    /// spreads its rows its own way.
    static constexpr double rowSpreadShare = 0.1;
    /// What a dialog adds to each gap between its rows, so that on a tall phone the rows spread over the extra height
    /// rather than leave it as a plain band; 0 on every other shape.
    static double rowSpread(double share = rowSpreadShare) { return extraHeight(share); }
    /// Where the level's description begins, as a share of the screen's height: higher on iOS and the desktop than on
    /// Android.
    static double levelDescriptionTop();
    /// Where a panel `height` high goes that its layout puts `y` down the screen: there, except on a tall screen,
    /// where it moves down towards the middle by as much as the extra height.
    static double panelTop(double y, double height);
    /// Where nothing of the system lies over the stage; the whole stage on every device that the game knows.
    static Rect safeRoom();

    /// The avatar choice has a fourth column on a screen clearly wider for its height than a phone, as a 4:3 tablet is,
    /// and three on every other.
    static int avatarColumns();

    /// In stage pixels: the shorter side of the smallest touch area. 0 on the desktop, where a mouse points.
    static double smallestTouch();
    /// In stage pixels: the side below which the play screen grows an item's hit box, so that a small item is as easy
    /// to tap on every screen: 30 on the desktop, and as long on every other.
    static double smallestHit();
    /// In stage pixels: the width of the whole campaign map at its largest zoom, 20 inches on every screen.
    static double mapWidth();
    static double millimetres(double pixels);
    /// In stage pixels: the format's size, or the larger one at which its face's capitals are `capital` millimetres
    /// high. The size as it is on the desktop, whose layouts are drawn to be read there.
    static double legibleSize(const runtime::text::TextFormat& format, double capital = legibleCapital);
    /// In stage pixels: the least size at which capitals of the format's face are legible; 0 on the desktop.
    static double leastLegibleSize(runtime::text::TextFormat format, double capital = legibleCapital);
    /// The format at its legible size.
    static runtime::text::TextFormat legible(runtime::text::TextFormat format, double capital = legibleCapital);
};

} // namespace game
