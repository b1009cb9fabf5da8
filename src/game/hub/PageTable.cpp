#include "game/hub/PageTable.hpp"

#include "runtime/display/Sprite.hpp"

namespace game::hub {
namespace {

template <class Screen>
Ref<Sprite> screen() {
    return make<Screen>();
}

struct Entry {
    Page page;
    std::string_view name;
    /// Empty for a page that only an event leads to.
    std::string_view id;
    ScreenMaker make = nullptr;
};

// clang-format off
constexpr Entry pages[] = {
    {Page::MainMenu, "MainMenu", "mainMenu"},
    {Page::GameDifficulty, "GameDifficulty", "difficulty"},
    {Page::GamePlayMode, "GamePlayMode", "playMode"},
    {Page::LevelSelect, "LevelSelect", "levels"},

    {Page::Map, "Map", "map"},

    {Page::Game, "Game", "game"},

    {Page::CampaignComplete, "CampaignComplete", ""},

    {Page::DailyReward, "DailyReward", "dailyReward"},

    {Page::Gallery, "Gallery", ""},
    {Page::Gallery3D, "Gallery3D", "gallery"},
    {Page::Wallpapers, "Wallpapers", "wallpapers"},

    {Page::MiniGames, "MiniGames", "minigames"},
    {Page::MiniGameWrapper, "MiniGameWrapper", "mini_game"},

    {Page::Credits, "Credits", "credits"},
    {Page::OverlayScreen, "OverlayScreen", ""},

    {Page::TorvStartupFirst, "TorvStartupFirst", "torvStartupFirst"},
    {Page::TorvHome, "TorvHome", "torv_home"},
    {Page::DailyReturnBonus, "DailyReturnBonus", "dailyReturnBonus"},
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
    return entry ? entry->make : nullptr;
}

} // namespace game::hub
