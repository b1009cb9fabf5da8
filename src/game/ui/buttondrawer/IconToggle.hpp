#pragma once

#include "game/Prelude.hpp"
#include "runtime/controls/SimpleButton.hpp"

namespace game::ui::buttondrawer {

/// A switch that shows a glyph over a small label. While pressed, it shows the state that a release will give.
class IconToggle : public runtime::controls::SimpleButton {
public:
    struct Description {
        double wid = 0;
        double hei = 0;
        std::string label;
        /// The glyphs of the on and the off state.
        std::string icon;
        std::string iconDown;
        /// Called with the id and the new state.
        Callback<const std::string&, bool> handler;
        std::string id;
        bool isOn = true;
    };

    explicit IconToggle(const Description& description);

    bool isOn() const { return isOn_; }

private:
    void toggle();

    Callback<const std::string&, bool> onSelected_;
    std::string id_;
    bool isOn_;
};

} // namespace game::ui::buttondrawer
