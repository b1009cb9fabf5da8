#pragma once

#include "game/Prelude.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"

/// What the partner edition's screens are made of. Each function adds its piece to the container; the sizes of fonts
/// are in design pixels.
namespace game::torv::look {

/// The title font and the body font, centred and aligned to the top.
TextFormat title(double size);
TextFormat goldenTitle(double size);
TextFormat body(double size);
/// The body font, not bold.
TextFormat lightBody(double size);
TextFormat inColor(TextFormat format, Color color);

Ref<TextField> addText(Sprite* container, const Rect& box, std::string text, const TextFormat& format,
                       AutoSize autoSize = AutoSize::None);
/// Across the screen between two margins: one line in a box `spacing` times its size, or a text that grows downwards.
Ref<TextField> addLine(Sprite* container, double margin, double y, std::string text, const TextFormat& format,
                       double spacing = 1.3);
Ref<TextField> addParagraph(Sprite* container, double margin, double y, std::string text, const TextFormat& format);

Ref<Image> addPicture(Sprite* container, const std::string& texture);
/// That wide, in the middle of the screen's width.
Ref<Image> addCentredPicture(Sprite* container, const std::string& texture, double width, double y = 0);

/// The colour of the night at its top.
inline constexpr Color night = 0x011335;

/// The night-blue ground, from `top` to the bottom of the screen.
void addNight(Sprite* container, double top = 0);
/// The product's banner over the night, and below it a golden heading and text. Gives the text's lower edge.
double addWelcomePage(Sprite* container, double margin, const std::string& heading, const std::string& text,
                      double textSize);

/// In design pixels: the limit for buttons that share the height that a page has left.
inline constexpr double tallestButton = 90;

enum class Presses { Many, One };
/// A `labelSize` is in screen pixels; 0 gives the usual one, or less in a flat button.
Ref<ui::MenuButton> addButton(Sprite* container, const Rect& box, std::string label,
                              Callback<const std::string&> onPressed, Presses presses = Presses::Many,
                              double labelSize = 0);
/// The large button with the product's icon, a heading and a smaller line.
Ref<Node>
addProductButton(Sprite* container, double x, double y, Callback<> onPressed,
                 const std::string& label = "<h3>Download App</h3><span class='smaller'>Glimmora Free Slots</span>",
                 const std::string& buttonType = "torv_download_small");

/// Sparkles that come up over a picture after a second. They end with the picture's container.
void addSparkles(Node* picture);

/// With the digit grouping of the device.
std::string amount(double number);

} // namespace game::torv::look
