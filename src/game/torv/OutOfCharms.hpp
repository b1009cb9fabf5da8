#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::torv {

/// Says that no charms are left, and offers the partner's app, where they are managed.
class OutOfCharms : public overlays::Dialog {
public:
    OutOfCharms();

private:
    void createContent() override;
};

} // namespace game::torv
