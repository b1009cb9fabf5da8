#pragma once

#include "game/Prelude.hpp"
#include "runtime/controls/SimpleButton.hpp"

namespace game::ui::buttondrawer {

/// A picture that opens a web address in the system's browser.
class LinkButton : public runtime::controls::SimpleButton {
public:
    LinkButton(const std::string& textureName, std::string url, double width, double height);

private:
    void onTriggered();

    std::string _url;
};

} // namespace game::ui::buttondrawer
