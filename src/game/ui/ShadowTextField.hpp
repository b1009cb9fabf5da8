#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/text/TextField.hpp"

namespace game::ui {

/// A line of title text on a darker copy of itself. It is no node: it puts both into the container, where they stay
/// without it.
class ShadowTextField : public runtime::core::Object {
public:
    Ref<TextField> txt;
    Ref<TextField> txtShadow;
    /// The dark strip behind the text; null without `createBG`.
    Ref<Quad> bgQuad;

    /// `colorHue` is "gold" or "silver"; anything else gives white.
    ShadowTextField(Sprite* container, int wid, int xPos, int yPos, const std::string& label, double fontSize = 38,
                    std::string_view colorHue = {}, HAlign hAlign = HAlign::Left, bool createBG = false);

    const std::string& text() const { return txt->text(); }
    void setText(const std::string& text);
    void setX(int x);
    void setY(int y);
    void setAlpha(double alpha);
    void setBorder(bool border);
    void setAlign(HAlign hAlign, VAlign vAlign);
};

} // namespace game::ui
