#pragma once

#include "game/ui/ProgressBar.hpp"
#include "runtime/motion/IntervalTimer.hpp"

namespace game::ui::panel {

/// Empties a bar over a level's time limit, and faster in the bonus round.
class Countdown : public Owner {
public:
    Countdown(ProgressBar* bar, Callback<> onTimeOut);

    /// The time has run out.
    bool timesUp = false;

    void start(int seconds2findAll);
    void pause();
    void resume();
    /// For good.
    void stop();

    /// Pauses and calms the bar; from then on it drains as in the bonus round.
    void pauseForBonusRound();
    /// Adds time when too little is left to be worth a round.
    void grantBonusTime();
    /// Shortens the tick.
    void speedUp();

private:
    void tick();
    void timeOut();

    Ref<ProgressBar> bar_;
    Callback<> onTimeOut_;
    IntervalTimer timeCounter;
    /// Between `start` and `stop`.
    bool live_ = false;
    bool bonusMode = false;
    /// The ticks of the bonus round.
    int speedUpCounter = 0;
};

} // namespace game::ui::panel
