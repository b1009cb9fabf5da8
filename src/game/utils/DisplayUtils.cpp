#include "game/utils/DisplayUtils.hpp"

#include <algorithm>
#include <array>

namespace game::utils {

namespace {

/// The shares of the excess width and height that hang out to the left and above.
struct Alignment {
    std::string_view code;
    double across;
    double down;
};

constexpr Alignment centred{"C", 0.5, 0.5};
constexpr std::array<Alignment, 8> alignments{{{"T", 0.5, 0},
                                               {"B", 0.5, 1},
                                               {"L", 0, 0.5},
                                               {"R", 1, 0.5},
                                               {"TL", 0, 0},
                                               {"TR", 1, 0},
                                               {"BL", 0, 1},
                                               {"BR", 1, 1}}};

/// The factor that makes `size` cover `room` or fit inside it; 1 for a size without area.
double factorFor(const runtime::core::Rect& size, const runtime::core::Rect& room, bool fill) {
    if (size.empty())
        return 1;
    const double across = room.width / size.width;
    const double down = room.height / size.height;
    return fill ? std::max(across, down) : std::min(across, down);
}

/// Cuts to a whole pixel without losing one to a rounding error.
double wholePixels(double length) {
    return std::trunc(length + std::copysign(1e-6, length));
}

} // namespace

runtime::render::Matrix3D DisplayUtils::fitIntoRect(Node* displayObject, const Rect& rectangle, bool fillRect,
                                                    std::string_view align, bool applyTransform) {
    const Rect natural = displayObject->localBounds();
    const double scale = factorFor(natural, rectangle, fillRect);
    const auto named = std::ranges::find(alignments, align, &Alignment::code);
    const Alignment& alignment = named == alignments.end() ? centred : *named;
    const double x = rectangle.x - (natural.width * scale - rectangle.width) * alignment.across;
    const double y = rectangle.y - (natural.height * scale - rectangle.height) * alignment.down;

    if (applyTransform) {
        displayObject->setPivot(0, 0);
        displayObject->setRotation(0);
        displayObject->setScale(scale);
        displayObject->setPosition(x, y);
    }
    return {.xAxis = {scale, 0, 0}, .yAxis = {0, scale, 0}, .origin = {x, y, 0}};
}

double DisplayUtils::resizeToFill(Node* gfx, const Rect& maskGFX) {
    const double scale = factorFor(gfx->bounds(), maskGFX, true);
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
    if (shrinkOnly && scale >= 1)
        bmp->setSize(ownWidth, ownHeight);
    else
        bmp->setSize(size.width * scale, size.height * scale);
    bmp->setPosition((maskWidth - bmp->width()) / 2, (maskHeight - bmp->height()) / 2);
    return scale;
}

} // namespace game::utils
