#pragma once

#include "game/Prelude.hpp"

namespace game::ui {

/// Makes a picture a button: it dims while it is pressed, and a release inside its bounds clicks and calls back.
void listenForPresses(Node* picture, Callback<> onPressed);

} // namespace game::ui
