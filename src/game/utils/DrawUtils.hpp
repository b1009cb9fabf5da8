#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/text/TextField.hpp"

namespace game::utils {

/// The standard labels, lines and backgrounds in the theme's fonts and colours. What takes a container is added to it.
class DrawUtils {
public:
    /// The title font and the body font in the theme's text colour, centred and aligned to the top.
    static TextFormat titleFormat(double fontsize);
    static TextFormat bodyFormat(double fontsize);
    /// The icon font, centred both ways.
    static TextFormat iconFormat(double fontsize, std::uint32_t color);

    /// Body text that grows downwards.
    static Ref<TextField> createSmallLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                           double fontsize);
    static Ref<TextField> createTitleLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                           double fontsize, AutoSize autoSize = AutoSize::Vertical);
    /// Always in the title font.
    static Ref<TextField> createMenuLabel(Sprite* container, double xPos, double yPos, double wid, std::string label,
                                          double fontsize, const std::string& fontName, HAlign halign = HAlign::Centre);
    static Ref<TextField> createMenuText(Sprite* container, double xPos, double yPos, double wid, double hei,
                                         std::string label, double fontsize, const std::string& fontName,
                                         double leading, HAlign halign = HAlign::Centre);
    /// Grey text on a dark copy of itself. Returns the grey one.
    static Ref<TextField> createTextLabelwShadow(Sprite* container, double xPos, double yPos, const std::string& label,
                                                 double fontsize, double scale, double shadowOffset = 2,
                                                 bool autoSize = false);
    /// The colour of an opaque panel: the theme's hue, deep enough that the theme's text and gold read on it.
    static std::uint32_t panelColor();
    /// A soft dark halo behind light text that stands over a picture, so that it reads on the picture's brightest part.
    static void addHalo(TextField* field);
    /// A dot for the current page, or a ring for another.
    static Ref<TextField> createPaginationCircle(Sprite* container, double fontsize, bool full = false);

    static Ref<Quad> drawLine(Sprite* container, double x, double y, double wid, double hei, std::uint32_t color);
    /// A `tintColor` of 0 leaves the texture's own colours.
    static Ref<Image> drawTintedTexturedBackground(Sprite* container, Texture* texture, std::uint32_t tintColor,
                                                   double x, double y, double wid, double hei);
    /// A vertical gradient.
    static Ref<Quad> createGradientBackground(double width, double height, std::uint32_t topCol,
                                              std::uint32_t botColor);
    static Ref<Quad> createQuadFromRect(const Rect& rect = {0, 0, 40, 40}, std::uint32_t color = 0xFF0000,
                                        double alpha = 1);
};

} // namespace game::utils
