/*
 * Builds the main menu's buttons row by row from the top of the screen, and hangs the sound panel
 * from its bottom edge. The rows share two running values: addEntry places a button at rowTop_ and
 * records its lower edge in rowBottom_, and startRow turns that edge plus a gap into the next
 * rowTop_. The creation steps therefore depend on their order. Each entry and the panel also push
 * a tween to entrance_, so the order of creation is also the order of the tweens there.
 */
#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/MainMenu.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/ui/buttondrawer/ButtonDrawer.hpp"
#include "game/ui/buttondrawer/LinkButton.hpp"
#include "game/ui/buttondrawer/MusicButton.hpp"
#include "game/ui/buttondrawer/SoundButton.hpp"

namespace game::screens {

namespace {

using platform::PlatformWrapper;

/// As shares of the screen's height.
constexpr double firstRowTop = 0.38;
// Only the gaps are derived from this share. The real height of a row comes from the bounds of its
// buttons, which addEntry measures.
constexpr double rowHeight = 0.075;
/// As shares of its width.
constexpr double leftColumn = 0.08;
constexpr double rightColumn = 0.55;
constexpr double leftIcon = 0.13;
constexpr double rightIcon = 0.59;

/// How far an entry is turned away when it starts to come in, in radians.
constexpr double entranceTurn = 2.2;

/// In design pixels. The panel hangs this far below the bottom of the screen.
constexpr double soundPanelHeight = 90;
constexpr double soundPanelDrop = 3;
/// The least room between the icon row and the sound panel, in design pixels.
constexpr double iconRowClearance = 6;

// The text goes in unescaped, so it has to be valid inside the markup.
std::string label(const std::string& styleClass, const std::string& text) {
    return "<span class='" + styleClass + "'>" + text + "</span>";
}

} // namespace

// The play rows set the absolute start, the feature rows continue from rowBottom_, and the icon
// row uses the rowTop_ that the feature rows leave behind. The sound panel depends on none of
// these.
void MainMenu::createEntries() {
    createPlayRows();
    createFeatureRows();
    createIconRow();
    createSoundPanel();
}

void MainMenu::createPlayRows() {
    // On a screen 960 high, a row share is 72 and this gap 5.76, and the first row starts at 364
    // (364.8 cut to a whole pixel).
    const double gap = 0.08 * rowHeight * hei;
    rowTop_ = static_cast<int>(firstRowTop * hei);
    if (singleGame) {
        addEntry({"play", label("primary", "Play Campaign"), Config::BTN_TYPE_PRIMARY, 0.2, Side::Above});
        startRow(gap);
        addEntry({"play_free", label("secondary", "Free Play"), Config::BTN_TYPE_SECONDARY, 0.27, Side::JustAbove});
    } else {
        addEntry({"chooseGame", label("primary", "Choose Game"), Config::BTN_TYPE_CHOOSE_GAME, 0.2, Side::Above});
        startRow(gap);
        // No startRow comes between these two, so they share one row. The next row is measured
        // from the entry added last.
        addEntry({"play", label("secondary", "Play Campaign"), Config::BTN_TYPE_CAMPAIGN, 0.04, Side::Left});
        addEntry({"play_free", label("secondary", "Free Play"), Config::BTN_TYPE_FREE, 0.59, Side::Right});
    }
}

void MainMenu::createFeatureRows() {
    const auto addRegular = [this](const char* id, const char* text, Side side, bool locked = false) {
        const double x = side == Side::Left ? leftColumn : rightColumn;
        return addEntry({id, label("regular", text), Config::BTN_TYPE_REGULAR, x, side, locked});
    };
    // An int, so the halves below are cut too: at a height of 960 this is 21 and gap / 2 is 10.
    const int gap = static_cast<int>(0.3 * rowHeight * hei);

    startRow(gap);
    addRegular("minigames", "Mini Games", Side::Left);
    // Without coins there is no such entry and lotteryButton_ is not assigned here, so code that
    // uses it has to allow for null.
    if (useCoins)
        lotteryButton_ = addRegular("lottery", "Daily Reward", Side::Right, !lotteryAvailable);

    startRow(gap / 2);
    // The entry is added even when it is hidden, so it still sets rowBottom_ and the rows below
    // keep their place.
    addRegular("more_games", "More Games", Side::Left)->setVisible(PlatformWrapper::showMoreGamesButton);
    if (main->using3DMaps || platform->useWallpapers())
        addRegular("wallpapers", platform->useWallpapers() ? "Wallpapers" : "3D Art Gallery", Side::Right);

    // Adds nothing itself, but sets the rowTop_ from which createIconRow works out its room.
    startRow(gap / 2);
}

void MainMenu::createIconRow() {
    // In order of priority. The id of each is its button type.
    std::vector<const char*> wanted;
    if (useTorvale)
        wanted.push_back(Config::BTN_TYPE_TORV);
    if (useCXPButton)
        wanted.push_back(Config::BTN_TYPE_CXP);
    if (useGLH)
        wanted.push_back(Config::BTN_TYPE_GLH);

    // The indexing of wanted[0] below relies on this return.
    if (wanted.empty())
        return;
    // The rows above take shares of the height and the panel a share of the width, so on a wide screen such as a
    // tablet's the icons would reach into the panel at their own height.
    const double panelTop = hei - (soundPanelHeight - soundPanelDrop) * scaleFactor;
    // Has to be read before the first addEntry of this row. With a room of 100 and a configured
    // height of 125, the scale becomes 0.8; with more room than height it stays 1.
    const double room = panelTop - iconRowClearance * scaleFactor - rowTop_;
    // The first icon's height decides the scale for both, so that the pair matches in size.
    const double scale = std::min(1.0, room / Config::buttonsConfig.at(wanted[0]).height);
    addEntry({.id = wanted[0], .type = wanted[0], .x = leftIcon, .side = Side::Left, .scale = scale});
    // There are two places, so a third wanted icon is dropped: the order of the checks above
    // decides which.
    if (wanted.size() > 1)
        addEntry({.id = wanted[1], .type = wanted[1], .x = rightIcon, .side = Side::Right, .scale = scale});
}

void MainMenu::createSoundPanel() {
    using namespace ui::buttondrawer;
    const double height = soundPanelHeight * scaleFactor;
    const auto panel = buttonLevel->add<ButtonDrawer>(0.55 * wid, height);
    panel->setName("soundPanel");
    panel->setPosition(halfWid, hei - height + soundPanelDrop * scaleFactor);
    panel->addButton(make<SoundButton>(0.9 * height, 0.9 * height));
    panel->addButton(make<MusicButton>(0.9 * height, 0.9 * height));
    if (PlatformWrapper::showMoreGamesButton)
        panel->addButton(make<LinkButton>("facebook", config->facebookURL, 0.5 * height, 0.5 * height));
    // Tilts in about its horizontal axis without travelling, unlike the entries from slideIn.
    entrance_.push_back(tweenFrom(panel, Config::animSpeed).rotationX(-entranceTurn).ease(Ease::SineOut));
}

// Has to follow the last addEntry of the row above, since it reads the rowBottom_ which that call
// leaves.
void MainMenu::startRow(double gap) {
    rowTop_ = static_cast<int>(rowBottom_ + gap);
}

ui::MainMenuButton* MainMenu::addEntry(const Entry& entry) {
    const auto button = buttonLevel->add<ui::MainMenuButton>(static_cast<int>(entry.x * wid), rowTop_, entry.label,
                                                             Callback<ui::MainMenuButton*>{this, &MainMenu::onSelected},
                                                             entry.id, entry.type, entry.locked);
    // Scaling shrinks the button towards its left edge, so half of the lost width is added to x.
    // At a scale of 0.8, a button 200 wide moves right by 20.
    if (entry.scale < 1) {
        const double width = button->localBounds().width;
        button->setScale(entry.scale);
        button->setX(button->x() + (1 - entry.scale) * width / 2);
    }
    // Local bounds leave out the button's own scale, hence the factor.
    rowBottom_ = rowTop_ + static_cast<int>(entry.scale * button->localBounds().height);
    entrance_.push_back(slideIn(button, entry.side));
    return button;
}

// The values are where the entry starts; it ends at the place addEntry has given it. With a width
// of 640 and a margin of 32, entries start at x = -320 from the left and at x = 960 from the
// right.
Tween MainMenu::slideIn(Node* item, Side side) const {
    const Tween tween = tweenFrom(item, Config::animSpeed).ease(Ease::SineOut);
    switch (side) {
    case Side::Left:
        return tween.x(-(0.4 * wid + 2 * margin)).rotationY(entranceTurn);
    case Side::Right:
        return tween.x(1.4 * wid + 2 * margin).rotationY(-entranceTurn);
    // Covers Above and JustAbove, which differ only in their starting height.
    default:
        return tween.y((side == Side::Above ? -180 : -80) * scaleFactor).rotationX(-entranceTurn);
    }
}

} // namespace game::screens
