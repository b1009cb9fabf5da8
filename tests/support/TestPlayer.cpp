/*
 * Plays by looking at the nodes that the driver lists and answering with taps and drags. A level
 * goes from begin() through find() to reachResult(), which win() chains and lose() shortens by
 * finding nothing; await() paces the waits between them and throws when one runs out. Nothing
 * about the level is remembered between calls: positions and open tiles are read anew from the
 * game, because a drag or a find changes them.
 */
#include "tests/support/TestPlayer.hpp"

#include "game/ScreenFit.hpp"
#include "game/screens/play/Rules.hpp"
#include "game/screens/play/Scene.hpp"
#include "game/ui/panel/GuessItem.hpp"

#include <algorithm>
#include <map>

namespace support {
namespace {

using runtime::core::Point;
using runtime::core::Rect;

constexpr double menuSeconds = 3;
constexpr double introSeconds = 1;
constexpr double longestLevel = 300;
/// Listing the tree on every frame of a four-minute wait would take longer than the frames do.
constexpr double glanceSeconds = 0.25;
/// An item is brought this far into the view, as a share of it, before it is tapped.
constexpr double viewMargin = 0.1;
constexpr double dragSeconds = 0.4;

// Keys that start with "mode " are ways of play, the others difficulties. An unknown key makes
// at() throw.
const std::map<std::string, std::string> labels = {{"easy", "Casual"},
                                                   {"normal", "Limited time"},
                                                   {"hard", "Challenging"},
                                                   {"training", "Practice Mode"},
                                                   {"mode normal", "by Picture"},
                                                   {"mode silhouette", "by Silhouette"},
                                                   {"mode text", "by Word"},
                                                   {"mode random", "by Random"}};

} // namespace

void TestPlayer::leaveMainMenuBy(const std::string& label) {
    // Acts and tests in one: after a tap it gives false, and the next call sees whether the menu
    // has gone. The limit of 2 counts only the quarter seconds that await() spends, not the 3
    // seconds spent here, so up to nine calls are made before it throws.
    const auto step = [&] {
        if (game_.screen() != "MainMenu")
            return true;
        // The first time, the chooser of art sets comes between.
        game_.tapOn(shows("BundleSelectOverlay") ? drive::Query{.name = "closeBtn"} : drive::Query{.text = label});
        game_.wait(menuSeconds);
        return false;
    };
    await(step, "the end of the main menu", 2);
}

void TestPlayer::chooseFreePlay(const std::string& difficulty, const std::string& mode, int level) {
    leaveMainMenuBy("Free Play");
    game_.tapOn({.text = labels.at(difficulty), .within = "GameDifficulty"});
    if (difficulty != "training")
        game_.tapOn({.text = labels.at("mode " + mode), .within = "GamePlayMode"});
    game_.tapOn({.texture = "bg" + std::to_string(level), .within = "LevelSelect"});
    await([this] { return game_.screen() == "Game"; }, "the play screen");
}

void TestPlayer::win(int bonusFinds) {
    begin();
    find();
    await([this] { return !playing(); }, "the end of the search");
    if (shows("BonusModeOverlay")) {
        enterBonusRound();
        // With the default of 0 nothing is tapped in the bonus round, and reachResult() sits out
        // its time.
        find(bonusFinds);
    }
    reachResult();
}

void TestPlayer::lose() {
    begin();
    reachResult();
}

void TestPlayer::begin() {
    // The second test keeps a result that is still on the screen from being taken for the new
    // level.
    await([this] { return shows("GamePanel") && !shows("GameOverOverlay"); }, "the scene");
    // Notices may follow one another, so at each glance the button on show is pressed, until
    // nothing covers the play. A button with an alpha of 0.9 or less is left for a later glance.
    const auto passNotice = [this] {
        if (const auto button = game_.find({.text = "Continue", .within = "MenuButton"}); button && button->alpha > 0.9)
            game_.tap(button->bounds.centre());
        return playing();
    };
    await(passNotice, "the start of play");
    game_.wait(introSeconds);
}

// Judged by what is absent: a single node whose class ends in "Overlay", or an `IntroOutroAnim`,
// means that play is not under way.
bool TestPlayer::playing() const {
    return std::ranges::none_of(game_.tree(), [](const drive::ListedNode& node) {
        return node.className.ends_with("Overlay") || node.className == "IntroOutroAnim";
    });
}

std::vector<std::string> TestPlayer::asked() const {
    std::vector<std::string> names;
    // The query by class name is what the cast below relies on.
    for (const drive::ListedNode& tile : game_.findAll({.className = "GuessItem", .within = "GamePanel"}))
        if (!static_cast<const game::ui::panel::GuessItem*>(tile.node)->alreadyFound)
            names.push_back(tile.name);
    return names;
}

Rect TestPlayer::boundsOfItem(const std::string& name) const {
    const auto item = game_.find({.name = name, .within = "Scene"});
    if (!item)
        throw std::runtime_error("the scene does not show " + name);
    return item->bounds;
}

void TestPlayer::tapItem(const std::string& name) {
    bringIntoView(name);
    game_.tap(boundsOfItem(name).centre());
}

void TestPlayer::bringIntoView(const std::string& name) {
    const auto scene = game_.find({.className = "Scene"});
    if (!scene)
        return;
    const Rect& view = static_cast<const game::screens::play::Scene*>(scene->node)->zoomAndPanWrapper.view_rect;
    const Point centre = boundsOfItem(name).centre();
    if (view.contains(centre))
        return;
    // An example across: in a view from 0 to 1000, an item at 1200 gets its goal at 900, so the
    // drag starts at the middle, 500, and ends at 200. An axis on which the item already lies
    // within the margin gets no movement.
    const Rect inner = view.inflated(-viewMargin * view.width, -viewMargin * view.height);
    const Point goal{std::clamp(centre.x, inner.x, inner.right()), std::clamp(centre.y, inner.y, inner.bottom())};
    const Point from = view.centre();
    game_.drag(from, from + (goal - centre), dragSeconds);
    game_.wait(dragSeconds);
}

int TestPlayer::find(int count) {
    int found = 0;
    // The tiles are read again on each round, so those that appear after a find are taken too, up
    // to `count`.
    for (; found < count && !asked().empty(); ++found) {
        const std::vector<std::string> before = asked();
        tapItem(before.front());
        // An unchanged list means that the tap had no effect. Without the throw, the same item
        // would be tapped up to 1000 times.
        if (asked() == before)
            throw std::runtime_error("a tap on " + before.front() + " found nothing");
    }
    return found;
}

void TestPlayer::miss(int times) {
    // On the screen, hit boxes have the same smallest side at every zoom.
    const double minHitSize = game::screens::play::minHitSize(game::ScreenFit::smallestHit(), 1);
    // These boxes are made a little larger than the hit boxes themselves, so that a spot just
    // outside one is a clear miss.
    std::vector<Rect> boxes;
    for (const std::string& name : asked())
        boxes.push_back(game::screens::play::hitBox(boundsOfItem(name), minHitSize + 2).inflated(2, 2));

    // The panel covers the lower part of the picture, where a tap would not reach the scene.
    const Rect aboveThePanel{0, 0, game_.width(), game_.find({.className = "GamePanel"}).value().bounds.y};
    const Rect picture = game_.find({.name = "gameBG"}).value().bounds.intersection(aboveThePanel);
    // Rows are as far apart as columns: a picture 800 wide is searched in steps of 20 both ways.
    const double step = picture.width / 40;
    for (Point spot{0, picture.y + step}; spot.y < picture.bottom(); spot.y += step)
        for (spot.x = picture.x + step; spot.x < picture.right(); spot.x += step)
            if (std::ranges::none_of(boxes, [&](const Rect& box) { return box.contains(spot); })) {
                // All the taps go to the first free spot, and a count of 0 makes none.
                while (times-- > 0)
                    game_.tap(spot);
                return;
            }
    throw std::runtime_error("there is nowhere to miss");
}

void TestPlayer::enterBonusRound() {
    game_.tapOn({.text = "Continue", .within = "BonusModeOverlay"});
    await([this] { return !shows("BonusModeOverlay"); }, "the bonus round");
}

void TestPlayer::reachResult() {
    // The long limit allows for a level whose time has to run out.
    await([this] { return shows("GameOverOverlay") || shows("Game3DControlPanel"); }, "the result", longestLevel);
    if (shows("Game3DControlPanel"))
        press("Continue");
}

void TestPlayer::press(const std::string& label) {
    game_.tapOn({.text = label, .within = "MenuButton"});
}

int TestPlayer::score() const {
    // The first field is a caption and a value, each above its shadow.
    return std::stoi(game_.findAll({.className = "TextField", .within = "Dashboard"}).at(3).text.value());
}

// The condition is tested before the first wait and once more after the last, so one that already
// holds costs no game time. Time that the condition itself spends is not counted.
void TestPlayer::await(const std::function<bool()>& condition, const char* what, double seconds) {
    for (; !condition(); seconds -= glanceSeconds) {
        if (seconds <= 0)
            throw std::runtime_error(std::string("waited in vain for ") + what + " on " + game_.screen());
        game_.wait(glanceSeconds);
    }
}

} // namespace support
