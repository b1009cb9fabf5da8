#pragma once

#include "game/overlays/Dialog.hpp"
#include "game/torv/Counter.hpp"

namespace game::torv {

/// Celebrates a new level of the partner account, and counts up its bonus coins.
class LevelUpOverlay : public overlays::Dialog {
public:
    LevelUpOverlay();

private:
    void createContent() override;
    void close() override;
    void addLaurels(const std::string& level);
    TextField* addLine(const std::string& text, double size, double gap, double spacing = 1.3);

    Ref<Counter> bonusCounter_;
    Handle countDelay_;
};

} // namespace game::torv
