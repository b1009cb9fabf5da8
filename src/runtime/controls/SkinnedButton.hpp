#pragma once

#include "runtime/controls/Button.hpp"
#include "runtime/controls/LabelStyle.hpp"
#include "runtime/display/Image.hpp"

namespace runtime::text {
class TextField;
}

namespace runtime::controls {

/// A button with a stretched skin, an HTML label and an icon. The label and the icon are centred vertically and
/// aligned together; a label that is too large for the room beside the icon shrinks.
class SkinnedButton : public Button {
public:
    enum class IconPosition {
        Left,
        Right,
        /// At `iconOffset`, whatever the label does.
        Manual
    };

    struct Look {
        double width = 0;
        double height = 0;
        core::Ref<display::Image> defaultSkin;
        /// Without one, the default skin stays while the button is pressed.
        core::Ref<display::Image> downSkin;

        LabelStyle labelStyle = LabelStyle::getDefault();
        core::Point labelOffset;
        text::HAlign hAlign = text::HAlign::Centre;
        double paddingLeft = 0;
        double paddingRight = 0;
        /// Above the label, and as much below it.
        double paddingVertical = 0;

        core::Ref<display::Node> icon;
        IconPosition iconPosition = IconPosition::Left;
        /// An em size: a label that would shrink below it breaks its lines instead, where it can.
        double wrapLabelBelow = 0;
        core::Point iconOffset;
    };

    SkinnedButton(Look look, std::string label);

    const std::string& label() const;
    void setLabel(std::string label);

    display::Image* defaultSkin() const { return look_.defaultSkin; }
    display::Node* icon() const { return look_.icon; }

    core::Rect localBounds() const override { return {0, 0, look_.width, look_.height}; }

private:
    void showState() override;
    void arrange();

    Look look_;
    core::Ref<text::TextField> label_;
};

} // namespace runtime::controls
