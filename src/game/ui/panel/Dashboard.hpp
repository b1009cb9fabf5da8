#pragma once

#include "game/ui/ProgressBar.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/ui/panel/PanelLayout.hpp"

namespace game::ui::panel {

/// What the item panel shows but takes no touches on: its ground, the countdown's bar and the three fields.
class Dashboard : public Sprite {
public:
    Dashboard(const PanelLayout& layout, bool useProgressBar, bool showHintCounter, const std::string& levelText);

    /// Null without a countdown.
    Ref<ProgressBar> progressBar;

    void showScore(int score);
    void showHints(int hintsLeft);

private:
    void drawGround(bool useProgressBar);
    void drawLine(int y, int hei, Color color);
    void addProgressBar();
    Ref<ShadowTextField> addField(const std::string& caption, double from, double to, const std::string& value);

    PanelLayout layout_;
    Ref<ShadowTextField> score_;
    Ref<ShadowTextField> hints_;
};

} // namespace game::ui::panel
