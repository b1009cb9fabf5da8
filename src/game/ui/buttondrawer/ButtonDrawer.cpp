/*
 * Draws the tray once into a texture, rounded at the top corners only, and places all buttons anew
 * whenever one is added.
 */
#include "game/ui/buttondrawer/ButtonDrawer.hpp"

#include "game/utils/Garbage.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::ui::buttondrawer {

ButtonDrawer::ButtonDrawer(double width, double height) : _width(width), _height(height) {
    runtime::text::Canvas tray(static_cast<int>(width), static_cast<int>(height));
    tray.fillRoundedRect({0, 0, width, height}, {.topLeft = height / 4, .topRight = height / 4}, {0x000000, 0.3});
    const auto texture = make<Texture>(tray.bitmap());
    utils::Garbage::add(texture);
    add<Image>(texture);
    // The pivot shifts the tray as a whole; its children still count x from the left edge.
    setPivotX(width / 2);
}

void ButtonDrawer::addButton(Node* button) {
    addChild(button);
    _buttons.emplace_back(button);

    // Two buttons on a width of 300 are centred at 75 and 225; a third moves them to 50, 150 and
    // 250.
    const double slot = _width / static_cast<double>(_buttons.size());
    double centre = slot / 2;
    for (Node* each : _buttons) {
        each->setPosition(centre - each->width() / 2, (_height - each->height()) / 2);
        centre += slot;
    }
}

} // namespace game::ui::buttondrawer
