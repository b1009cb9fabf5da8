#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What config.xml sets, with the values that hold until it has been read. Reached through `Config`.
struct ConfigSettings {
    /// With several art sets, these three follow the selected one.
    std::uint32_t theme_color = 0;
    std::uint32_t theme_color_complementary = 0;
    std::uint32_t fontColor = 0xFFFFFF;

    bool includeAboutGame = false;
    std::string aboutGameTitle;
    std::string aboutGameURL;
    bool includeLink = false;
    std::string linkTitle;
    std::string linkURL;
    bool includeCredits = false;
    std::string creditsTitle;
    std::string creditsContent;

    bool videoAwardsEnabled = false;
    /// The coins that a rewarded video gives.
    int videoAwardCost = 20;
    bool storyFunFactMode = true;

    /// The locks, the free hints and the free levels act only while `Engine::isFreeGame`.
    bool lock_artGallery = false;
    bool lock_difficulty = false;
    bool lock_levels = false;
    bool lock_playModes = false;
    bool lock_hints = false;
    int num_free_hints = 0;
    /// At least 1 once the file has been read.
    int num_free_levels = 0;

    int levelCostBaseValue = 0;
    int levelCostIncrement = 0;
    int maxCostPerLevelFree = 0;
    int mapLevelCostBaseValue = 0;
    int mapLevelCostIncrement = 0;
    int maxCostPerLevelMap = 0;

    bool ad_showMenuFirstRun = false;
    bool ad_showMenuAfterFirstRun = false;
    bool ad_useAdVideoButtons = false;
    /// Periods of the interstitials; 0 is never.
    int ad_showAfterEachXLevels = 0;
    int ad_showAfterEachXMatch3 = 0;
    int ad_showAfterEachXPairs = 0;

    /// Cross-promotion.
    bool cxp_On = false;
    bool cxp_SplashOn = false;
    bool cxp_MenuButtonOn = false;
    std::uint32_t cxp_BgColor = 0;
    std::string cxp_ID;
    std::string cxp_Url;

    bool includeMiniGames = false;
    bool includeMemory = false;
    bool includeMatch3 = false;
    /// The names of the elements inside `mini_games`, in their order, such as "match3" and "pairs".
    std::vector<std::string> minigames_xml;
};

} // namespace game
