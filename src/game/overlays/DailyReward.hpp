#pragma once

#include "game/overlays/Dialog.hpp"

namespace game::ui {
class MenuButton;
}
namespace game::ui::wheelsoffortune {
class Wheel;
struct WOFResultVO;
} // namespace game::ui::wheelsoffortune

namespace game::overlays {

/// The daily wheel of fortune, as a page or on top of a screen. A prize is stored in one write with the spin that it
/// costs, as the wheel starts to turn; everything after that is show.
class DailyReward : public Dialog {
public:
    /// With `openedFromMainMenu`, closing leads to the main menu.
    explicit DailyReward(bool openedFromMainMenu = true, Callback<> afterClosing = {});

    /// The counter of the prize, while coins have been won.
    Ref<ui::CoinCounter> coinCounter;

protected:
    void createContent() override;
    void finish() override;
    void cleanUp() override;

private:
    using WOFResultVO = ui::wheelsoffortune::WOFResultVO;

    void onSpinPressed();
    void settleSpin();
    void prepareResult();
    void onSpinProgress(double progress);
    void showResult();
    void showExtraSpin();
    void showCoinsWon();
    void blinkResult(int halves, double seconds, Ease ease, Callback<> afterwards);
    void resetScreen();
    void returnWheel(double delay);
    void bringBackButton(double delay);
    const char* buttonLabel() const;

    bool fromMainMenu;
    int spinsLeft_;
    const WOFResultVO* prize_ = nullptr;
    Ref<ui::wheelsoffortune::Wheel> wheel_;
    double wheelRestY_ = 0;
    Ref<ui::MenuButton> spinButton_;
    Ref<Sprite> resultArea_;
};

} // namespace game::overlays
