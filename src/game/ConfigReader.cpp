/*
 * Reads the XML asset "config" into the fields of `Config` and the static settings of the engine
 * and the platform wrapper, then builds what depends on them. `readConfig` drives it all: screen
 * size and art set first, then the sections, then colours and buttons, and last the notice to the
 * engine and the locks. Each parser gets the node of its own section. A section that is absent
 * arrives as an empty node, whose children are empty as well, so the parsers run in any case.
 */
#include "game/Config.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/XmlValues.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/motion/Timers.hpp"

#include <pugixml.hpp>

namespace game {
namespace {

using platform::PlatformWrapper;
using pugi::xml_node;

// What the file writes for a TapDaq key that it does not give.
constexpr std::string_view noKey = "na";
constexpr double configuratorRebuildDelay = 1;

std::string textIn(const xml_node& parent, const char* element) {
    return utils::textOf(parent.child(element));
}

bool flagIn(const xml_node& parent, const char* element) {
    return utils::parseFlag(textIn(parent, element));
}

int numberIn(const xml_node& parent, const char* element) {
    return utils::parseWholeNumber(textIn(parent, element));
}

int leadingIntegerIn(const xml_node& parent, const char* element) {
    return utils::parseLeadingInteger(textIn(parent, element));
}

std::uint32_t colorIn(const xml_node& parent, const char* element) {
    return utils::parseColor(textIn(parent, element));
}

// Whether a part is switched on stands in an attribute of its element, while the other flags are
// the texts of child elements.
bool isIncluded(const xml_node& element) {
    return utils::parseFlag(utils::textOf(element.attribute("include")));
}

} // namespace

void Config::readConfig(AssetManager* assets) {
    const bundles::BundlesManager& artSets = *bundles::BundlesManager::getInstance();
    takeScreenMetrics();
    assets_ = assets;
    // Has to be set before `updateThemeColors`, which takes the colours from it.
    selectedBundle = artSets.selectedBundle;

    // The nodes used below are handles into this document, so it has to stay alive until the last
    // section has been parsed.
    const auto document = assets->getXml("config");
    if (!document)
        throw FatalError("includes/ui/config.xml is missing or damaged");
    const xml_node file = document->document_element();
    parseKeys(file.child("keys"));
    parsePlatform(file.child("platform"));
    // With several art sets the file's colours are ignored, as the selected set brings its own.
    if (artSets.singleGame)
        parseVisuals(file.child("visuals"));
    parseScreens(file.child("screens"));
    parseUISettings(file.child("ui_config"));
    parseMiniGames(file.child("mini_games"));

    // Needed even after `parseVisuals`, which is skipped when there are several art sets. It comes
    // before `initButtons`, whose label styles copy the font colour.
    updateThemeColors();
    initButtons();
    // From here on the settings, colours and styles are complete, so these two calls stay at the
    // end.
    Engine::inst->configReady();
    utils::LocalStorage::getInstance()->initLocks();
}

void Config::parseKeys(const xml_node& keys) {
    // A key that is already set wins over the file, so reading the config again does not replace
    // it.
    if (PlatformWrapper::APPODEAL_KEY.empty())
        PlatformWrapper::APPODEAL_KEY = textIn(keys, "appODealKey");

    const auto takeId = [&](std::string& id, const char* element) {
        if (id.empty() && textIn(keys, element) != noKey)
            id = textIn(keys, element);
    };
    takeId(PlatformWrapper::TAPDAQ_APP_ID, "tapDaqAppKey");
    takeId(PlatformWrapper::TAPDAQ_CLIENT_ID, "tapDaqClientKey");
    // The app id alone decides: if it is missing or "na", both ids come from the settings, even
    // when the file did give a client id.
    if (PlatformWrapper::TAPDAQ_APP_ID.empty() || PlatformWrapper::TAPDAQ_APP_ID == noKey) {
        const auto& defaults = Settings::current();
        PlatformWrapper::TAPDAQ_APP_ID = defaults.get("tapdaqAppId");
        PlatformWrapper::TAPDAQ_CLIENT_ID = defaults.get("tapdaqClientId");
    }
}

void Config::parsePlatform(const xml_node& section) {
    // An absent element leaves the value as it was, while one that is present but empty still
    // overwrites it.
    if (section.child("connector"))
        PlatformWrapper::CONNECTOR = textIn(section, "connector");
    if (section.child("includeTapDaq"))
        PlatformWrapper::INCLUDE_TAPDAQ = flagIn(section, "includeTapDaq");
    // Comes after `parseKeys` and the lines above, so the connector starts with the keys and its
    // name in place.
    PlatformWrapper::getInstance()->initialiseConnector(textIn(section, "store"));
}

// Reached only with a single art set, where `updateThemeColors` keeps these colours, except that a
// theme colour of 0 becomes the default.
void Config::parseVisuals(const xml_node& visuals) {
    theme_color = colorIn(visuals, "theme_color");
    theme_color_complementary = colorIn(visuals, "aux_color");
    fontColor = colorIn(visuals, "font_color");
    updateThemeColors();
}

void Config::parseScreens(const xml_node& screens) {
    // A page that is not included keeps its former title and body; only its flag turns false. The
    // body's element differs: the credits carry their text in "content", the other two an address
    // in "url".
    const auto readPage = [&](const char* name, std::string& title, const char* bodyElement, std::string& body) {
        const xml_node page = screens.child(name);
        if (!isIncluded(page))
            return false;
        title = textIn(page, "title");
        body = textIn(page, bodyElement);
        return true;
    };
    includeAboutGame = readPage("about_game", aboutGameTitle, "url", aboutGameURL);
    includeLink = readPage("link_page", linkTitle, "url", linkURL);
    includeCredits = readPage("credits", creditsTitle, "content", creditsContent);
}

void Config::parseUISettings(const xml_node& ui) {
    const xml_node settings = ui.child("settings");
    storyFunFactMode = flagIn(settings, "story_fun_fact_mode");
    parseEconomy(settings);
    parseAds(settings.child("ads"));
    parseCrossPromotion(ui.child("cross_promotion"));
    // The delay lets `readConfig` finish first, since colours and buttons are built only after
    // this step.
    if (Engine::inst->gameInsideConfigurator)
        startTimeout(configuratorRebuildDelay, {Root::inst, &Root::update});
}

void Config::parseEconomy(const xml_node& settings) {
    Engine::isFreeGame = textIn(settings, "lock_mode") == "virtual_currency";
    videoAwardsEnabled = flagIn(settings, "video_awards_on");
    // This amount and the two cost limits go through the leading-integer parser, the other numbers
    // through the whole-number one.
    videoAwardCost = leadingIntegerIn(settings, "video_awards_win_amount");

    lock_artGallery = flagIn(settings, "lock_artGallery");
    lock_difficulty = flagIn(settings, "lock_difficulty");
    lock_levels = flagIn(settings, "lock_levels");
    lock_playModes = flagIn(settings, "lock_playModes");
    lock_hints = flagIn(settings, "lock_hints");
    num_free_hints = numberIn(settings, "num_free_hints");
    // At least one level is free: a 0 in the file becomes 1.
    num_free_levels = std::max(numberIn(settings, "num_free_levels"), 1);

    levelCostBaseValue = numberIn(settings, "level_cost_base_value");
    levelCostIncrement = numberIn(settings, "level_cost_increment");
    maxCostPerLevelFree = leadingIntegerIn(settings, "max_cost_per_level_free");
    mapLevelCostBaseValue = numberIn(settings, "map_level_cost_base_value");
    mapLevelCostIncrement = numberIn(settings, "map_level_cost_increment");
    maxCostPerLevelMap = leadingIntegerIn(settings, "max_cost_per_level_map");
}

// The element names are the field names without their `ad_`.
void Config::parseAds(const xml_node& ads) {
    ad_showMenuFirstRun = flagIn(ads, "showMenuFirstRun");
    ad_showMenuAfterFirstRun = flagIn(ads, "showMenuAfterFirstRun");
    ad_showAfterEachXLevels = numberIn(ads, "showAfterEachXLevels");
    ad_showAfterEachXMatch3 = numberIn(ads, "showAfterEachXMatch3");
    ad_showAfterEachXPairs = numberIn(ads, "showAfterEachXPairs");
    ad_useAdVideoButtons = flagIn(ads, "useAdVideoButtons");
}

// The details are read even when the promotion is switched off, so code that uses them has to ask
// `cxp_On` as well.
void Config::parseCrossPromotion(const xml_node& promotion) {
    cxp_On = isIncluded(promotion);
    cxp_SplashOn = flagIn(promotion, "show_splash");
    cxp_MenuButtonOn = flagIn(promotion, "show_menu_button");
    cxp_BgColor = colorIn(promotion, "bg_color");
    cxp_ID = textIn(promotion, "id");
    cxp_Url = textIn(promotion, "url");
}

void Config::parseMiniGames(const xml_node& miniGames) {
    // The three flags are independent: "pairs" can be on while the whole section is off.
    includeMiniGames = isIncluded(miniGames);
    includeMemory = isIncluded(miniGames.child("pairs"));
    includeMatch3 = isIncluded(miniGames.child("match3"));
    // Cleared first, or a second reading would list each name twice.
    minigames_xml.clear();
    for (const xml_node child : miniGames.children())
        if (child.type() == pugi::node_element)
            minigames_xml.emplace_back(child.name());
}

} // namespace game
