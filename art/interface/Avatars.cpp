/*
 * Paints the round animal portraits and the cover for locked ones, and adds them to the atlas.
 * Portraits and cover start from the same blank canvas, so that they agree in scale and centre.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/kit/Cutout.hpp"

#include <array>
#include <string>

namespace art::interface {
namespace {

constexpr double radius = 45;

struct Avatar {
    std::string_view cutoutName;
    Colour ground;
    double size;
};

// The place in this list becomes the name in the atlas: the fox is avatar_0 and the unicorn
// avatar_11. An entry put in the middle renames those after it.
constexpr std::array<Avatar, 12> avatars{{
    {"fox", colours::teal, 66},
    {"owl", colours::dusk, 68},
    {"hedgehog", colours::moss, 66},
    {"rabbit-face", colours::berry, 68},
    {"bear", colours::sky, 64},
    {"frog", colours::plum, 62},
    {"raccoon", colours::pumpkin, 66},
    {"mouse-face", colours::teal, 66},
    {"cat-face", colours::dusk, 64},
    {"chipmunk", colours::moss, 64},
    {"wolf", colours::berry, 66},
    {"unicorn", colours::plum, 66},
}};

Canvas blankAvatar() {
    return Canvas::centred(100, 100, 2.24);
}

picture::Picture portrait(const Avatar& avatar) {
    Canvas canvas = blankAvatar();
    drawMedallion(canvas, radius, avatar.ground);
    canvas.draw(cutout(avatar.cutoutName, avatar.size).at(0, -1), figure(avatar.size));
    canvas.draw(sprig(arc({}, radius - 4, 178, 138), 4, 12, 10).mirrored(), foliage(2).outlined(0.8).raised(1));
    // The berry lies on the same circle as the sprig, 45 - 4 = 41 below the middle, and covers the
    // place near the bottom where the sprig starts.
    canvas.draw(circle(4).at(0, radius - 4), enamel(colours::berry, 4).outlined(0.8));
    return canvas.picture();
}

picture::Picture lockCover() {
    Canvas canvas = blankAvatar();
    // At 46.5 it reaches a little past the medallion's 45, to take in its rim.
    canvas.draw(circle(radius + 1.5), flat({0x140c18, 0.62}));
    drawLockWithKeyhole(canvas, {0, 31}, 30, gold(0));
    return canvas.picture();
}

} // namespace

void addAvatars(picture::Atlas& atlas) {
    for (std::size_t i = 0; i < avatars.size(); ++i)
        atlas.add("avatar_" + std::to_string(i), portrait(avatars[i]), picture::Trim::yes);
    atlas.add("avatarLock", lockCover(), picture::Trim::yes);
}

} // namespace art::interface
