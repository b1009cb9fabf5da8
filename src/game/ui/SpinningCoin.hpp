/*
 * Adds modes to a movie clip, named by strings, that decide when it runs and when it rests.
 */
#pragma once

#include "game/Prelude.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/display/MovieClip.hpp"

namespace game::ui {

/// A coin that stands still, spins, or spins now and then.
class SpinningCoin : public MovieClip {
public:
    // The stored mode is a `std::string`, so these are compared by content, not by address.
    static constexpr const char* MODE_STATIC = "static";
    static constexpr const char* MODE_SPINNING = "spinning";
    static constexpr const char* MODE_INTERMITTENT = "intermittent";

    explicit SpinningCoin(const std::string& mode = MODE_STATIC, bool centrePivot = true);

    const std::string& mode() const { return mode_; }
    void setMode(const std::string& mode);
    void gotoRandomFrame();

    // Runs only while the coin is in the scheduler, so not at rest.
    void advanceTime(double seconds) override;

private:
    void rest();
    void spin();
    void awaitNextSpin();

    std::string mode_;
    // The delayed call that ends a rest in intermittent mode.
    Handle nextSpin_;
};

} // namespace game::ui
