/*
 * Computes one scale factor for both directions, so that proportions hold, then sizes and places a
 * node by it. `fitIntoRect` works with scale and position and can return the placement without
 * applying it, while the two resize methods set the size directly and always change the node. They
 * share `factorFor`, where the larger of the two ratios covers the room and the smaller fits
 * inside it.
 */
#include "game/utils/DisplayUtils.hpp"

#include "game/utils/Alignment.hpp"

#include <algorithm>
#include <cmath>

namespace game::utils {

namespace {

/// The shares of the excess width and height that hang out to the left and above.
struct Anchor {
    std::string_view code;
    double across;
    double down;
};

// Has a name of its own because it also serves as the fallback for unknown codes.
constexpr Anchor centred{Alignment::MIDDLE, 0.5, 0.5};
constexpr Anchor anchors[] = {
    {Alignment::TOP_LEFT, 0, 0},
    {Alignment::TOP, 0.5, 0},
    {Alignment::TOP_RIGHT, 1, 0},
    {Alignment::LEFT, 0, 0.5},
    centred,
    {Alignment::RIGHT, 1, 0.5},
    {Alignment::BOTTOM_LEFT, 0, 1},
    {Alignment::BOTTOM, 0.5, 1},
    {Alignment::BOTTOM_RIGHT, 1, 1},
};

/// The factor that makes `size` cover `room` or fit inside it; 1 for a size without area.
double factorFor(const runtime::core::Rect& size, const runtime::core::Rect& room, bool fill) {
    if (size.empty())
        return 1;
    // For a size of 200 by 100 in a room of 100 by 100 the ratios are 0.5 and 1: covering takes 1,
    // fitting 0.5.
    const double across = room.width / size.width;
    const double down = room.height / size.height;
    return fill ? std::max(across, down) : std::min(across, down);
}

} // namespace

int DisplayUtils::wholePixels(double length) {
    // The nudge goes away from zero, so 29.9999999 gives 30 and -2.9999999 gives -3, while 1.99
    // still gives 1.
    return static_cast<int>(length + std::copysign(1e-6, length));
}

runtime::render::Matrix3D DisplayUtils::fitIntoRect(Node* displayObject, const Rect& rectangle, bool fillRect,
                                                    std::string_view align, bool applyTransform) {
    const Rect natural = displayObject->localBounds();
    const double scale = factorFor(natural, rectangle, fillRect);
    const auto named = std::ranges::find(anchors, align, &Anchor::code);
    const Anchor& anchor = named == std::end(anchors) ? centred : *named;
    // The excess is negative when the picture is smaller than the rectangle, so one formula serves
    // both cases. A picture of 200 by 100 covering 100 by 100 has 100 too much in width and,
    // centred, starts 50 to the left. Fitted at 0.5 it is 50 too low in height and starts 50 * 0.5
    // = 25 further down.
    const double x = rectangle.x - (natural.width * scale - rectangle.width) * anchor.across;
    const double y = rectangle.y - (natural.height * scale - rectangle.height) * anchor.down;

    if (applyTransform) {
        // Pivot and rotation are cleared because the position was worked out for the top left
        // corner of an upright picture.
        displayObject->setPivot(0, 0);
        displayObject->setRotation(0);
        displayObject->setScale(scale);
        displayObject->setPosition(x, y);
    }
    return {.xAxis = {scale, 0, 0}, .yAxis = {0, scale, 0}, .origin = {x, y, 0}};
}

double DisplayUtils::resizeToFill(Node* gfx, const Rect& maskGFX) {
    const double scale = factorFor(gfx->bounds(), maskGFX, true);
    // The cut size, not the exact one, is used for centring below. Covering 150 by 90 with 100 by
    // 50 takes the factor 1.8, so the node becomes 180 by 90 and starts at -15.
    const double width = wholePixels(gfx->width() * scale);
    const double height = wholePixels(gfx->height() * scale);
    gfx->setSize(width, height);
    gfx->setPosition(wholePixels(maskGFX.x + (maskGFX.width - width) / 2),
                     wholePixels(maskGFX.y + (maskGFX.height - height) / 2));
    return scale;
}

double DisplayUtils::resizeToFit(Node* bmp, int maskWidth, int maskHeight, bool shrinkOnly) {
    const Rect size = bmp->bounds();
    const double scale = factorFor(size, Rect(0, 0, maskWidth, maskHeight), false);
    const double ownWidth = wholePixels(size.width);
    const double ownHeight = wholePixels(size.height);
    // A picture that already fits keeps its own size, cut to whole pixels. One of 40 by 30 in 100
    // by 60 stays so and lands at 30, 15, though the factor returned is 2.
    if (shrinkOnly && scale >= 1)
        bmp->setSize(ownWidth, ownHeight);
    else
        bmp->setSize(size.width * scale, size.height * scale);
    // Reads the size back from the node, so it must follow `setSize`.
    bmp->setPosition((maskWidth - bmp->width()) / 2, (maskHeight - bmp->height()) / 2);
    return scale;
}

} // namespace game::utils
