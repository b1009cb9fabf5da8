/*
 * Builds the shared pieces of the screens: text formats, text fields, pictures, backgrounds,
 * buttons and sparkles. The text helpers all go through one function and the pictures through
 * another, so touch behaviour and smoothing are decided in one place. Font sizes are scaled to the
 * screen when a format is made, while boxes, margins and positions are expected in screen pixels
 * already. Nothing is remembered between calls.
 */
#include "game/torv/Look.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/ui/TorvParticleAnim.hpp"
#include "game/utils/NumberUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::torv::look {
namespace {

using utils::DrawUtils;

// In design pixels, so it is scaled before it is compared with the button's height.
constexpr double usualLabelSize = 35;
/// Of the button's height.
constexpr double largestLabelShare = 0.62;

// Leaves the same margin on both sides: a screen 640 wide with a margin of 20 gives a box 600
// wide.
Rect across(double margin, double y, double height) {
    return {margin, y, Engine::inst->wid - 2 * margin, height};
}

} // namespace

TextFormat title(double size) {
    return DrawUtils::titleFormat(size * Engine::SCALE);
}

TextFormat goldenTitle(double size) {
    return inColor(title(size), Config::goldenTextColor);
}

TextFormat body(double size) {
    return DrawUtils::bodyFormat(size * Engine::SCALE);
}

TextFormat lightBody(double size) {
    TextFormat format = body(size);
    format.bold = false;
    return format;
}

// Works on its own copy, so the format that the caller holds keeps its colour.
TextFormat inColor(TextFormat format, Color color) {
    format.color = color;
    return format;
}

Ref<TextField> addText(Sprite* container, const Rect& box, std::string text, const TextFormat& format,
                       AutoSize autoSize) {
    auto field = container->add<TextField>(box.width, box.height, std::move(text), format, autoSize);
    field->setPosition(box.x, box.y);
    // Text does not take touches, so they can reach what lies behind it.
    field->setTouchable(false);
    return field;
}

Ref<TextField> addLine(Sprite* container, double margin, double y, std::string text, const TextFormat& format,
                       double spacing) {
    // The format's size is already scaled: 40 with a spacing of 1.3 gives a box 52 high. Wrapping
    // is off because that box has no room for a second line.
    auto line = addText(container, across(margin, y, format.size * spacing), std::move(text), format);
    line->setWordWrap(false);
    return line;
}

Ref<TextField> addParagraph(Sprite* container, double margin, double y, std::string text, const TextFormat& format) {
    // The height of 1 is only a start. The field grows to fit its text, so callers should read its
    // bounds and not assume a height.
    return addText(container, across(margin, y, 1), std::move(text), format, AutoSize::Vertical);
}

Ref<Image> addPicture(Sprite* container, const std::string& texture) {
    auto picture = container->add<Image>(Engine::inst->assets->getTexture(texture));
    picture->setSmoothing(Smoothing::Trilinear);
    return picture;
}

Ref<Image> addCentredPicture(Sprite* container, const std::string& texture, double width, double y) {
    auto picture = addPicture(container, texture);
    picture->scaleToWidth(width);
    // Centred by the requested width: 200 on a screen 640 wide starts at x 220.
    picture->setPosition((Engine::inst->wid - width) / 2, y);
    return picture;
}

void addNight(Sprite* container, double top) {
    const auto night =
        DrawUtils::createGradientBackground(Engine::inst->wid, Engine::inst->hei - top, look::night, 0x00112D);
    night->setY(top);
    container->addChild(night);
}

double addWelcomePage(Sprite* container, double margin, const std::string& heading, const std::string& text,
                      double textSize) {
    const auto banner = addCentredPicture(container, "qz_slots_header", Engine::inst->wid);
    const auto line = addCentredPicture(container, "torvHeadLine", Engine::inst->wid, banner->height());
    // Fitting the line to the screen's width also scaled its height. This sets the thickness back
    // to the design scale, and must happen before the lower edge is read below.
    line->setScaleY(Engine::SCALE);
    line->setSmoothing(Smoothing::None);
    const double bottom = line->bounds().bottom();
    addNight(container, bottom);

    const Rect above = addParagraph(container, margin, bottom + margin, heading, goldenTitle(42))->bounds();
    const auto label =
        DrawUtils::createSmallLabel(container, margin, above.bottom(), above.width, text, textSize * Engine::SCALE);
    label->setColor(Config::goldenTextColor);
    return label->bounds().bottom();
}

Ref<ui::MenuButton> addButton(Sprite* container, const Rect& box, std::string label,
                              Callback<const std::string&> onPressed, Presses presses, double labelSize) {
    // Zero means that the size is chosen here. At a scale of 2 the usual size is 70: a button 150
    // high keeps it, since its limit is 93, but one 100 high gets 62.
    if (labelSize == 0)
        labelSize = std::min(usualLabelSize * Engine::SCALE, largestLabelShare * box.height);
    auto button =
        container->add<ui::MenuButton>(static_cast<int>(box.width), static_cast<int>(box.height), std::move(label),
                                       labelSize, std::move(onPressed), false, presses == Presses::One, true);
    // Size and position are both cut to whole pixels.
    button->setPosition(std::trunc(box.x), std::trunc(box.y));
    return button;
}

Ref<Node> addProductButton(Sprite* container, double x, double y, Callback<> onPressed, const std::string& label,
                           const std::string& buttonType) {
    // The menu button passes itself to its callback, which this wrapper drops for callers that
    // take no argument.
    const Callback<ui::MainMenuButton*> onSelected{container, [onPressed] { onPressed(); }};
    return container->add<ui::MainMenuButton>(static_cast<int>(x), static_cast<int>(y), label, onSelected,
                                              "downloadApp", buttonType, false, "qz_slots");
}

void addSparkles(Node* picture) {
    // The sparkles go into the picture's parent and are clipped to the picture's bounds, so the
    // picture must already be added, scaled and positioned.
    const auto sparkles = make<ui::TorvParticleAnim>(picture->parent(), ui::TorvParticleAnim::TICKET_FOUND);
    sparkles->renderParticles(picture);
    sparkles->setClipRect(picture->bounds());
    sparkles->setAlpha(0);
    // Invisible for the first second, then fading in for one and a half, so they are at full
    // strength after 2.5 seconds.
    tweenTo(sparkles, 1.5).alpha(1).delay(1);
    sparkles->on(Event::removedFromStage, {sparkles.get(), &ui::TorvParticleAnim::clean});
}

std::string amount(double number) {
    return utils::NumberUtils::formatNuToString(number);
}

} // namespace game::torv::look
