#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/text/TextField.hpp"

namespace game::torv {

/// A golden text with a shadow. Unless its width is fixed, it grows with its text.
class TorvHeaderTextField : public Sprite {
public:
    TorvHeaderTextField(double width, const std::string& label, double fontSize = 22, HAlign hAlign = HAlign::Left,
                        bool fixedWidth = false);

    const std::string& text() const { return face_->text(); }
    void setText(const std::string& text);

private:
    Ref<TextField> shadow_;
    Ref<TextField> face_;
};

} // namespace game::torv
