#pragma once

#include "game/screens/MenuScreen.hpp"
#include "game/torv/Counter.hpp"

namespace game::torv {

/// The page of the partner's reward for coming back: the bank, today's win and the day of the streak.
class DailyReturnBonus : public screens::MenuScreen {
public:
    /// So many taps on the picture make the partner edition introduce itself again.
    static constexpr int tapsToReset = 10;

    explicit DailyReturnBonus(bool /*showedOnStart*/ = true) {}

private:
    void onAddedToStage() override;
    void cleanUp() override;

    void addFigures();
    /// `place` and `size` are in the units of the picture.
    TextField* addFigure(const Rect& place, double size, Color color, std::string text, bool centred = true);
    Rect onScreen(const Rect& place) const;
    void onPictureTapped();

    Ref<Image> picture_;
    Ref<Counter> totalWinCounter;
    Ref<Counter> dailyWinCounter;
    int clickCounter = 0;
};

} // namespace game::torv
