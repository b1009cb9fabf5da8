#pragma once

#include "game/Prelude.hpp"
#include "game/utils/BezierSegment.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::minigames::match3 {

class Match3Game;

/// A gem or a coin on the play field, centred on its position. It is named after its id on the board.
class Match3PlayFieldPiece : public Sprite {
public:
    /// It starts moving, and it stops. The second may carry the name of a sound.
    static constexpr const char* EVENT_BUSY = "BUSY";
    static constexpr const char* EVENT_READY = "READY";
    static constexpr int coinItem = 0;

    Match3PlayFieldPiece(double x, double yStart, double yEnd, int item, int pieceId, Match3Game& game);

    const int id;
    const int _item;
    /// Where it rests or is going to.
    double targetX;
    double targetY;
    /// It is falling or swapping, or waiting to fall or to leave.
    bool isBusy = false;

    bool isCoin() const { return _item == coinItem; }
    Point target() const { return {targetX, targetY}; }

    /// Drops it to its target after the delay.
    void start(double delay = 0);
    void fallTo(double y);
    void swapTo(double x, double y, bool upperPiece);

    void startWiggle(double timeSeconds);
    void markAsSelected();
    void unmarkAsSelected();

    /// Takes it off the board. After the time-out a gem tumbles away and a coin flies to the counter; with `force`
    /// it is gone at once. `multiplier` is the ordinal of the run that it is the first of.
    void remove(double disposeTimeOut = 0, bool force = false, int multiplier = 0);

    void update(double deltaTime);

    /// How far along its flight it is, from 0 to 1.
    double bezierT() const { return bezierT_; }
    void setBezierT(double t);

private:
    enum class Step { None, Waiting, Falling, Swapping };

    struct Wiggle {
        bool on = false;
        double secondsLeft = 0;
        double frame = 0;
        double framesPerSecond = 20;
    };

    int defaultFrame() const;
    void setBusy();
    void setReady(const std::string& sound = {});
    void arrive(const std::string& sound = {});
    void scheduleSparkle();
    void sparkle();
    void wiggle(double seconds);
    void stopWiggle();
    void fall(double seconds);
    void slide(double seconds);

    void planTumble();
    void planFlightToCounter();
    void startFlight();
    void burst();
    void endFlight();

    Match3Game& game_;
    double spriteScale_;
    double _maxFallSpeed = 1000 * spriteScale_;
    double _maxSwapSpeed = 200 * spriteScale_;
    Ref<MovieClip> clip_;
    Handle nextSparkle_;

    Step step_ = Step::None;
    double speed_ = 0;
    double fallWait_ = 0;
    Wiggle wiggle_;

    int _multiplier = 0;
    utils::BezierSegment flightPath_;
    double flightSeconds_ = 0;
    double bezierT_ = 0;
};

} // namespace game::minigames::match3
