#include "art/scenes/items/Figure.hpp"

#include "art/icons/Icons.hpp"
#include "art/scenes/core/Pictures.hpp"

#include <array>

namespace art::scenes {
namespace {

constexpr int artSize = 240;
constexpr std::array pixelsBySize{66.0F, 84.0F, 102.0F};

/// The long axis of a shape: its angle clockwise from level in degrees, and its length over the shape's width.
struct Axis {
    float degrees, elongation;
};

Axis axisOf(const Image& shape) {
    Vec3 sum, squares;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            sum += Vec3(x, y, 1) * shape(x, y).alpha;
            squares += Vec3(x * x, y * y, x * y) * shape(x, y).alpha;
        }
    const Vec3 mean = sum / sum.z, spread = squares / sum.z - Vec3{mean.x * mean.x, mean.y * mean.y, mean.x * mean.y};
    const float total = spread.x + spread.y, lean = std::hypot(spread.x - spread.y, 2 * spread.z);
    return {std::atan2(2 * spread.z, spread.x - spread.y) * 90 / pi, std::sqrt((total + lean) / (total - lean))};
}

/// How much a flat thing that lies on its face is foreshortened, seen from above at a slant.
constexpr float flatSquash = 0.58F;

/// Long things lie level and hang plumb. What lies on its side and is at all longer than wide, such as a flower or a
/// bottle, has fallen over along its length; a flat thing can lie turned any way on its face.
float turnFor(Rest rest, bool isFlat, Axis axis, Random& random) {
    const bool isLong = axis.elongation > 1.75F;
    const float toUpright = (axis.degrees > 0 ? 90 : -90) - axis.degrees;
    switch (rest) {
    case Rest::Lying:
        if (axis.elongation > 1.2F)
            return (isFlat ? random(-30, 30) : random(-9, 9)) - axis.degrees;
        return isFlat ? random(-35, 35) : random(-20, 20);
    case Rest::Hanging:
        return random(-6, 6) + (isLong && std::abs(toUpright) < 60 ? toUpright : 0);
    case Rest::Clinging:
        return random(-25, 25);
    default:
        return 0;
    }
}

} // namespace

Figure Figure::of(const Item& item, Rest rest, Random& random) {
    const Axis axis = axisOf(toImage(icons::draw(item.icon, 48)));
    const bool liesFlat = rest == Rest::Lying && (item.poses & poses::Flat);
    Figure figure{rest, toImage(icons::draw(item.icon, artSize, turnFor(rest, liesFlat, axis, random)))};
    if (liesFlat)
        figure.art = resized(figure.art, figure.art.width, int(std::round(figure.art.height * flatSquash)));
    Pixel sum;
    for (const Pixel& pixel : figure.art.cells)
        sum = sum + pixel;
    figure.colour = toLinear(sum.colour / sum.alpha);

    // Thin things are drawn longer, or there would be nothing of them to see.
    const float longest = float(std::max(figure.art.width, figure.art.height));
    const float slightness = std::clamp(std::pow(0.5F * longest * longest / sum.alpha, 0.25F), 0.92F, 1.4F);
    figure.size = Vec3(figure.art.width, figure.art.height, 0) * (pixelsBySize[int(item.size)] * slightness / longest);
    return figure;
}

} // namespace art::scenes
