#include "game/utils/BasicColors.hpp"

namespace game::utils {
namespace {

/// Each constant joins it as it is initialised.
ColorWheel& allColors() {
    static ColorWheel colors;
    return colors;
}

/// Both roundings take halves upwards, which only whole numbers do reliably.
int throughHundredths(std::uint32_t channel) {
    const std::uint32_t hundredths = ((channel & 0xFF) * 200 + 255) / 510;
    return static_cast<int>((hundredths * 255 + 50) / 100);
}

} // namespace

SharedColor BasicColors::exact(double red, double green, double blue) {
    auto color = std::make_shared<Color>(red, green, blue);
    allColors().addColor(color);
    return color;
}

SharedColor BasicColors::css(std::uint32_t hex) {
    return exact(throughHundredths(hex >> 16), throughHundredths(hex >> 8), throughHundredths(hex));
}

ColorWheel BasicColors::getBasicHtmlColors() {
    ColorWheel wheel;
    wheel.mix(allColors());
    return wheel;
}

} // namespace game::utils
