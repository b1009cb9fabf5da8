#include "art/scenes/output/Covers.hpp"

#include "art/interface/Title.hpp"
#include "art/picture/Filters.hpp"
#include "art/scenes/core/Pictures.hpp"
#include "art/scenes/stage/Camera.hpp"

namespace art::scenes {

picture::Picture cover(const Image& painting, std::string_view title, std::string_view subtitle, int width,
                       int height) {
    // The title's middle and width, in heights of the picture. The game covers the screen with the picture from its
    // top: on a phone of 20:9 the title must still fit the width, and on a tablet of 3:4, which shows the picture a
    // little larger, it must end above the first choice of the difficulty page, at a quarter of the height.
    constexpr float titleMiddle = 0.15F, titleWidth = 0.46F;
    const int shownWidth = std::min(painting.width, painting.height * width / height);
    Image scenery = cropped(painting, (painting.width - shownWidth) / 2, 0, shownWidth, shownWidth * height / width);
    scenery.each([&](int x, int y, Pixel& pixel) {
        const Vec3 fromTitle = Vec3(x - shownWidth / 2, y, 0) / scenery.height - up * titleMiddle;
        pixel.colour *= 1 - 0.45F * ramp(0.36F, 0.1F, length(fromTitle * Vec3{1, 1.9, 0}));
    });
    picture::Picture result = picture::resized(toPicture(scenery), width, height);
    const picture::Picture lettering = interface::title(title, subtitle, int(titleWidth * height));
    result.draw(lettering, (width - lettering.width()) / 2, int(titleMiddle * height) - lettering.height() / 2);
    return result;
}

picture::Picture setIcon(const Image& painting, Vec3 focus) {
    constexpr int iconSide = 360;
    const int side = painting.width * 2 / 3;
    const Vec3 corner = focus * painting.width / sceneWidth - side / 2;
    const Image square = cropped(painting, std::clamp(int(corner.x), 0, painting.width - side),
                                 std::clamp(int(corner.y), 0, painting.height - side), side, side);
    return picture::resized(toPicture(square), iconSide, iconSide);
}

} // namespace art::scenes
