#pragma once

#include "tools/drive/Driver.hpp"

namespace support {

/// Plays levels as a person with perfect eyes would: by touches alone, finding each item by its tile's name. Whatever
/// it waits for in vain, it throws.
///
///     TestPlayer player(game());
///     player.chooseFreePlay("normal", "text", 0);
///     player.win();
///     player.press("Next Level");
class TestPlayer {
public:
    explicit TestPlayer(drive::Driver& game) : game_(game) {}

    /// "Play Campaign" or "Free Play".
    void leaveMainMenuBy(const std::string& label);
    /// From the main menu to a level on the first page of the grid. The difficulty may be "training", without a mode.
    void chooseFreePlay(const std::string& difficulty, const std::string& mode, int level);

    /// Each plays a level that has just been chosen, up to its result. `win` finds so many items in the bonus round,
    /// if there is one, and lets its time run out; on a bonus level and in practice it finds everything.
    void win(int bonusFinds = 0);
    void lose();

    // The same, step by step.

    /// Waits for the level, passes the help, the story and the notices, and returns when taps count.
    void begin();
    /// The names on the tiles that are still to find.
    std::vector<std::string> asked() const;
    /// Taps the middle of an item's picture, after dragging the scene to bring it well inside the view if it lies
    /// beyond.
    void tapItem(const std::string& name);
    /// Drags the scene, if the item lies beyond the part of the screen that shows the scene, to bring it well inside.
    void bringIntoView(const std::string& name);
    /// Finds so many items, or as many as are asked without a break. Gives how many.
    int find(int count = everything);
    /// Taps where no asked item is.
    void miss(int times = 1);
    void enterBonusRound();
    /// Waits, for the time to run out if need be, and passes the tilt preview.
    void reachResult();

    /// Presses the topmost button with that label.
    void press(const std::string& label);
    /// What the panel shows.
    int score() const;

    static constexpr int everything = 1000;

private:
    void await(const std::function<bool()>& condition, const char* what, double seconds = 30);
    bool shows(const std::string& className) const { return game_.shows({.className = className}); }
    bool playing() const;
    runtime::core::Rect boundsOfItem(const std::string& name) const;

    drive::Driver& game_;
};

} // namespace support
