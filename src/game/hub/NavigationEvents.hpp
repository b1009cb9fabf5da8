#pragma once

#include <string_view>

/// The bubbling events with which screens ask the hub for the next one:
///
///     dispatchEventWith(navigation::gameLevelSelected, true, level);
namespace game::navigation {

/// Data: whether it is practice.
inline constexpr std::string_view playGame = "playGame";
/// Data: the difficulty, as a `std::string`.
inline constexpr std::string_view difficultySelected = "difficultySelected";
/// Data: the play mode, as a `std::string`.
inline constexpr std::string_view gamePlayModeSelected = "gamePlayModeSelected";
/// Data: the level's index.
inline constexpr std::string_view gameLevelSelected = "gameLevelSelected";
inline constexpr std::string_view nextLevel = "nextLevel";
inline constexpr std::string_view gameRestart = "gameRestart";
inline constexpr std::string_view levels = "levels";
inline constexpr std::string_view mainMenu = "mainMenu";
/// Shows the end of the campaign. It shares its name with `Event::complete`, which must therefore never bubble.
inline constexpr std::string_view complete = "complete";

} // namespace game::navigation
