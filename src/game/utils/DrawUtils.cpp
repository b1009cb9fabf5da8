/*
 * Builds the text fields, lines and backgrounds of the interface in the fonts and colours of the
 * configuration. Text takes one path: a format function supplies the style, the create method
 * adjusts it, and `addText` makes the field and adds it to the container. The configuration is
 * read at each call, so a later change of it does not reach fields that already exist. Most
 * methods add what they make to the container, but `createGradientBackground` and
 * `createQuadFromRect` return a quad that the caller must add.
 */
#include "game/utils/DrawUtils.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/Icons.hpp"
#include "game/utils/Color.hpp"
#include "game/utils/Contrast.hpp"

namespace game::utils {

namespace {

// The size is cut to whole pixels but the position is kept as given.
Ref<TextField> addText(Sprite* container, const Rect& box, std::string label, TextFormat format, AutoSize autoSize) {
    auto field = container->add<TextField>(std::trunc(box.width), std::trunc(box.height), std::move(label),
                                           std::move(format), autoSize);
    field->setPosition(box.x, box.y);
    return field;
}

} // namespace

std::uint32_t DrawUtils::panelColor() {
    // The brightest that a panel may be, in points of brightness.
    constexpr double panelBrightness = 22;
    const Config* config = Config::getInstance();
    // The cap on brightness comes first and the contrast has the last word. A theme colour that is
    // still too close to the font colour is shaded further, and under dark text that can make the
    // panel brighter than the cap. The contrast asked for is 2 * 4.5 = 9.
    Color deep = Color::fromHex(config->theme_color);
    deep.setBrightness(std::min(deep.getBrightness(), panelBrightness));
    return Contrast::groundFor(config->fontColor, deep.getHex(), 2 * Contrast::readable);
}

void DrawUtils::addHalo(TextField* field) {
    constexpr double haloAlpha = 0.75;
    constexpr double haloBlur = 0.45;
    constexpr double haloStrength = 2;
    // The blur grows with the text: at size 20 it is 9. It is worked out once, from the size the
    // field has now, so the format has to be set before the halo.
    field->setGlow(Glow{.alpha = haloAlpha, .blur = haloBlur * field->format().size, .strength = haloStrength});
}

TextFormat DrawUtils::titleFormat(double fontsize) {
    const Config* config = Config::getInstance();
    return {.font = config->freeHandItalicFont,
            .size = fontsize,
            .color = config->fontColor,
            .vAlign = VAlign::Top,
            .italic = true};
}

// Starts from the title format and so shares its colour, slant and top alignment; a change there
// shows here too.
TextFormat DrawUtils::bodyFormat(double fontsize) {
    TextFormat format = titleFormat(fontsize);
    format.font = Config::getInstance()->bodyBoldItalicFont;
    format.bold = true;
    return format;
}

TextFormat DrawUtils::iconFormat(double fontsize, std::uint32_t color) {
    return {.font = Config::getInstance()->iconFont, .size = fontsize, .color = color};
}

Ref<TextField> DrawUtils::createSmallLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                           double fontsize) {
    TextFormat format = bodyFormat(fontsize);
    // Three design pixels, turned into screen pixels by the scale.
    format.leading = 3 * Engine::SCALE;
    // The height of 1 is only a start, as the field sizes itself vertically to its text.
    return addText(container, {xPos, yPos, wid, 1}, std::move(label), format, AutoSize::Vertical);
}

Ref<TextField> DrawUtils::createTitleLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                           double fontsize, AutoSize autoSize) {
    // The height is again just a start, so `autoSize` should be a mode that lets the field grow
    // downwards.
    return addText(container, {xPos, yPos, wid, 1}, std::move(label), titleFormat(fontsize), autoSize);
}

Ref<TextField> DrawUtils::createMenuLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                          double fontsize, const std::string& /*fontName*/, HAlign halign) {
    TextFormat format = titleFormat(fontsize);
    format.hAlign = halign;
    // Starts at 1.3 times the font size, which is 26 for a size of 20.
    return addText(container, {xPos, yPos, wid, fontsize * 1.3}, std::move(label), format, AutoSize::Vertical);
}

Ref<TextField> DrawUtils::createMenuText(Sprite* container, double xPos, double yPos, double wid, double hei,
                                         std::string label, double fontsize, const std::string& fontName,
                                         double leading, HAlign halign) {
    // The title format supplies only size, colour and style here; font, alignment and leading come
    // from the caller. Unlike in `createSmallLabel`, the leading is not scaled, so it must be
    // given in screen pixels.
    TextFormat format = titleFormat(fontsize);
    format.font = fontName;
    format.hAlign = halign;
    format.leading = leading;
    return addText(container, {xPos, yPos, wid, hei}, std::move(label), format, AutoSize::Vertical);
}

Ref<TextField> DrawUtils::createTextLabelwShadow(Sprite* container, double xPos, double yPos, const std::string& label,
                                                 double fontsize, double scale, double shadowOffset, bool autoSize) {
    // Shadow and text are two separate fields that differ in place and colour. The label is copied
    // for each, which is why it isn't moved.
    const auto addCopy = [&](double x, double y, std::uint32_t color) {
        TextFormat format = bodyFormat(fontsize);
        format.color = color;
        format.hAlign = HAlign::Left;
        return addText(container, {x, y, 100 * scale, fontsize * 1.4}, label, format,
                       autoSize ? AutoSize::Horizontal : AutoSize::None);
    };
    // The shadow is added first so that it lies behind the text. With `xPos` 10, an offset of 1.5
    // and a scale of 2 it starts at 13. Only the front field is returned, so moving it or changing
    // its text leaves the shadow as it was.
    addCopy(std::trunc(xPos + shadowOffset * scale), std::trunc(yPos + shadowOffset * scale), 0x222222);
    return addCopy(xPos, yPos, 0x999999);
}

Ref<TextField> DrawUtils::createPaginationCircle(Sprite* container, double fontsize, bool full) {
    // The square box leaves some room around the icon. The dot is put at the origin, and the
    // caller has to move it to its place.
    const double side = fontsize * 1.3;
    auto dot = addText(container, {0, 0, side, side}, full ? ui::icons::filledCircle : ui::icons::hollowCircle,
                       iconFormat(fontsize, 0xFFFFFF), AutoSize::None);
    dot->setAlign(HAlign::Left, VAlign::Top);
    dot->setAlpha(0.5);
    return dot;
}

Ref<Quad> DrawUtils::drawLine(Sprite* container, double x, double y, double wid, double hei, std::uint32_t color) {
    auto line = createQuadFromRect({x, y, wid, hei}, color);
    container->addChild(line);
    return line;
}

Ref<Image> DrawUtils::drawTintedTexturedBackground(Sprite* container, Texture* texture, std::uint32_t tintColor,
                                                   double x, double y, double wid, double hei) {
    auto image = container->add<Image>(texture);
    // Stretches the texture to the given size without keeping its proportions.
    image->setSize(wid, hei);
    image->setPosition(x, y);
    // A tint of 0 means none, so black can't be asked for as a tint.
    if (tintColor != 0)
        image->setColor(tintColor);
    return image;
}

Ref<Quad> DrawUtils::createGradientBackground(double width, double height, std::uint32_t topCol,
                                              std::uint32_t botColor) {
    auto quad = make<Quad>(width, height, topCol);
    // Vertices 2 and 3 form the bottom edge. The other two keep the top colour from the
    // constructor, and the blend between them makes the gradient.
    quad->setVertexColor(2, botColor);
    quad->setVertexColor(3, botColor);
    return quad;
}

Ref<Quad> DrawUtils::createQuadFromRect(const Rect& rect, std::uint32_t color, double alpha) {
    auto quad = make<Quad>(rect.width, rect.height, color);
    // The quad gets only the size of the rectangle when it is made, so its place has to be set
    // separately.
    quad->setPosition(rect.x, rect.y);
    quad->setAlpha(alpha);
    return quad;
}

} // namespace game::utils
