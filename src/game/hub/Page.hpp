#pragma once

namespace game {

/// The classes of screen that the hub can show, so that it need not know the classes themselves.
enum class Page {
    None,
    CampaignComplete,
    Credits,
    DailyReturnBonus,
    DailyReward,
    Gallery,
    Gallery3D,
    Game,
    GameDifficulty,
    GamePlayMode,
    LevelSelect,
    MainMenu,
    Map,
    MiniGames,
    MiniGameWrapper,
    OverlayScreen,
    TorvHome,
    TorvStartupFirst,
    Wallpapers
};

} // namespace game
