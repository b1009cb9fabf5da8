/*
 * Holds one table with the pages that the hub knows, and answers from it the three questions of
 * the navigation: which page an id means, what a page is called and how its screen is made. Rows
 * are searched from the top. A page without a row, such as `Page::None`, gets a fallback answer
 * and not an error.
 */
#include "game/hub/PageTable.hpp"

#include "game/Root.hpp"
#include "game/minigames/MiniGameWrapper.hpp"
#include "game/overlays/DailyReward.hpp"
#include "game/screens/CampaignComplete.hpp"
#include "game/screens/Credits.hpp"
#include "game/screens/Gallery3D.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/GameDifficulty.hpp"
#include "game/screens/GamePlayMode.hpp"
#include "game/screens/LevelSelect.hpp"
#include "game/screens/MainMenu.hpp"
#include "game/screens/MiniGames.hpp"
#include "game/screens/OverlayScreen.hpp"
#include "game/screens/Wallpapers.hpp"
#include "game/screens/map/Map.hpp"
#include "game/torv/DailyReturnBonus.hpp"
#include "game/torv/TorvHome.hpp"
#include "game/torv/TorvStartupFirst.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::hub {
namespace {

// Each instance is a plain function with the same signature, whatever the screen's class, so its
// address fits in a constant table.
template <class Screen>
Ref<Sprite> screen() {
    return make<Screen>();
}

struct Entry {
    Page page;
    std::string_view name;
    /// Empty for a page that only an event leads to.
    std::string_view id;
    // Null for a page that is known by name but has no screen, as `Gallery`.
    ScreenMaker make = nullptr;
    // Such a page has a screen only while `Root::inst->torv` is set.
    bool partnerOnly = false;
};

// clang-format off
constexpr Entry pages[] = {
    {Page::MainMenu, "MainMenu", "mainMenu", screen<screens::MainMenu>},
    {Page::GameDifficulty, "GameDifficulty", "difficulty", screen<screens::GameDifficulty>},
    {Page::GamePlayMode, "GamePlayMode", "playMode", screen<screens::GamePlayMode>},
    {Page::LevelSelect, "LevelSelect", "levels", screen<screens::LevelSelect>},

    {Page::Map, "Map", "map", screen<screens::map::Map>},

    {Page::Game, "Game", "game", screen<screens::Game>},

    {Page::CampaignComplete, "CampaignComplete", "", screen<screens::CampaignComplete>},

    {Page::DailyReward, "DailyReward", "dailyReward", screen<overlays::DailyReward>},

    {Page::Gallery, "Gallery", ""},
    {Page::Gallery3D, "Gallery3D", "gallery", screen<screens::Gallery3D>},
    {Page::Wallpapers, "Wallpapers", "wallpapers", screen<screens::Wallpapers>},

    {Page::MiniGames, "MiniGames", "minigames", screen<screens::MiniGames>},
    {Page::MiniGameWrapper, "MiniGameWrapper", "mini_game", screen<minigames::MiniGameWrapper>},

    {Page::Credits, "Credits", "credits", screen<screens::Credits>},
    {Page::OverlayScreen, "OverlayScreen", "", screen<screens::OverlayScreen>},

    {Page::TorvStartupFirst, "TorvStartupFirst", "torvStartupFirst", screen<torv::TorvStartupFirst>, true},
    {Page::TorvHome, "TorvHome", "torv_home", screen<torv::TorvHome>, true},
    {Page::DailyReturnBonus, "DailyReturnBonus", "dailyReturnBonus", screen<torv::DailyReturnBonus>, true},
};
// clang-format on

const Entry* entryOf(Page page) {
    for (const Entry& entry : pages)
        if (entry.page == page)
            return &entry;
    return nullptr;
}

} // namespace

Page pageWithID(std::string_view pageID) {
    if (pageID == "slots") // the wheel's older id
        return Page::DailyReward;
    // Pages without an id must not answer to an empty one, hence the extra check. The comparison
    // is exact: "MainMenu" is not "mainMenu" and gives `OverlayScreen`.
    for (const Entry& entry : pages)
        if (!pageID.empty() && entry.id == pageID)
            return entry.page;
    return Page::OverlayScreen;
}

std::string_view nameOf(Page page) {
    const Entry* entry = entryOf(page);
    return entry ? entry->name : "null";
}

ScreenMaker screenMakerOf(Page page) {
    const Entry* entry = entryOf(page);
    // A missing row, a row without a screen and a partner's page outside the partner edition all
    // come out as null, and `showScene` then stays where it is.
    return entry && (!entry->partnerOnly || Root::inst->torv) ? entry->make : nullptr;
}

} // namespace game::hub
