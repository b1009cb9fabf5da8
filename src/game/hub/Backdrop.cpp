#include "game/hub/Backdrop.hpp"

#include "game/Root.hpp"
#include "game/ui/BackgroundImage.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "game/utils/DrawUtils.hpp"

#include <algorithm>

namespace game::hub {

Backdrop::Backdrop(Root& root) : root_(root), bgSprite(root.add<Sprite>()) {
    bgSprite->setName("bgSprite");
    bgSprite->setTouchable(false);
    bgSprite->setBlendMode(BlendMode::None);
}

void Backdrop::draw(double veil) {
    clear();
    if (!bg_bmp)
        bg_bmp = ui::BackgroundImage::_BITMAP_DATA;
    bgImage = bgSprite->add<Image>(bg_bmp);
    utils::DisplayUtils::fitIntoRect(bgImage, Rect(0, 0, root_.wid, root_.hei), true, "T");
    // On an opaque picture a grey tint is the same as a black veil, and costs no second layer.
    const auto grey = static_cast<Color>(std::lround(255 * (1 - std::clamp(veil, 0.0, 1.0))));
    bgImage->setColor(grey * 0x010101);
    // The picture's lettering would show through the veil, behind the page's own title.
    if (veil > 0) {
        const auto shade = utils::DrawUtils::createGradientBackground(root_.wid, root_.hei, 0x000000, 0xFFFFFF);
        shade->setBlendMode(BlendMode::Multiply);
        bgSprite->addChild(shade);
    }
}

void Backdrop::addMenuBar(const Rect& area) {
    bgSprite->addChild(utils::DrawUtils::createQuadFromRect(area, 0x000000));
}

void Backdrop::clear() {
    bgSprite->removeChildren(true);
    bgImage = nullptr;
}

void Backdrop::setPicture(Bitmap picture) {
    if (!picture.empty())
        bg_bmp = ui::BackgroundImage::opaqueTexture(std::move(picture));
}

} // namespace game::hub
