#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::torv {

/// Asks whether to play with the partner's features, and stores the answer. The back key leaves it as it was.
class OptIn : public overlays::Dialog {
public:
    explicit OptIn(Callback<> onClosedCallback);

private:
    void createContent() override;
    void choose(bool optedIn);
};

} // namespace game::torv
