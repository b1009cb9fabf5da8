/*
 * Turns a level's play mode and difficulty into a short text and a row of icons, and shows both
 * above a Continue button. `describe` makes that choice without touching the display, and
 * `createContent` lays the result out from top to bottom by way of `nextY`. The icons slide in
 * from the left and the text from the right.
 */
#include "game/overlays/LevelDescriptionOverlay.hpp"

#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/ColorMatrixFilter.hpp"

#include <algorithm>

namespace game::overlays {
namespace {

struct Mode {
    std::string_view id;
    const char* text;
    const char* hardLine;
    const char* icon;
};

// The first entry doubles as the fallback for an unknown play mode, so it has to stay the plainest
// one.
constexpr std::array modes = {
    Mode{"normal", "* Find items by Picture", "* Items are rotated", "modes/picture"},
    Mode{"text", "* Find items by Name", "* Words have missing letters", "modes/word"},
    Mode{"silhouette", "* Find items by Silhouette", "* Items are rotated", "modes/silhouette"},
    Mode{"random", "* Randomized search items!", "* Items rotated and words missing letters", "modes/random"},
    Mode{"bonus", "* Items are highlighted.\n* Find as many as you can in 1 minute!", "", "modes/picture"},
};

struct Description {
    std::string text;
    std::vector<std::string> icons;
};

// A hard "silhouette" level, for example, gives "* Find items by Silhouette", a line break and "*
// Items are rotated", with three icons: its own, timed and challenge.
Description describe(const vo::LevelVO& level) {
    const auto known = std::ranges::find(modes, level.playmode, &Mode::id);
    const Mode& mode = known == modes.end() ? modes.front() : *known;
    const std::string text = mode.text;
    // Tested before the difficulty, so that a bonus level gets no line about time limits or hard
    // rules, whatever its difficulty says.
    if (mode.id == Root::GAME_MODE_BONUS)
        return {text, {mode.icon}};
    if (level.difficulty == Root::DIFFICULTY_HARD)
        return {text + "\n" + mode.hardLine, {mode.icon, "modes/timed", "modes/challenge"}};
    if (level.difficulty == Root::DIFFICULTY_NORMAL)
        return {text + "\n* Time limit with bonus rounds", {mode.icon, "modes/timed"}};
    return {text + "\n* No time limit", {mode.icon}};
}

} // namespace

LevelDescriptionOverlay::LevelDescriptionOverlay(vo::LevelVO levelRecord, Callback<> onContinue)
    : Dialog(std::move(onContinue)), level_vo(std::move(levelRecord)) {
    // `setup` runs `createContent`, which reads `level_vo`; the record must therefore be in place
    // before this call.
    setup(static_cast<int>(hei * ScreenFit::levelDescriptionTop()), true);
    enterGameScreen("LevelDescription");
    animateIn();
}

void LevelDescriptionOverlay::createContent() {
    const Description description = describe(level_vo);
    moveBelow(contentLevel->add<AdDummy>(wid, 3 * vMargin, 0));
    addIcons(description.icons);

    const auto text =
        utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid, description.text, 22 * scaleFactor);
    moveBelow(text, vMargin);
    slideIn(text, wid);
    addLeaveButton("Continue");
}

void LevelDescriptionOverlay::addIcons(const std::vector<std::string>& names) {
    const auto row = contentLevel->add<Sprite>();
    double x = 0;
    for (const std::string& name : names) {
        const auto icon = row->add<Image>(assetsManager->getTexture(name));
        icon->scaleToWidth(40 * scaleFactor);
        icon->setX(x);
        // Uses the width after scaling. With a `scaleFactor` of 1 and a `vMargin` of 8, three
        // icons stand at 0, 56 and 112.
        x += icon->width() + 2 * vMargin;
    }
    const auto negative = make<ColorMatrixFilter>();
    negative->invert();
    row->setFilter(negative);
    row->setPosition(std::trunc((wid - row->width()) / 2), nextY);
    moveBelow(row, vMargin);
    // Starts exactly one screen width to the left of its place: a row that rests at 300 on a `wid`
    // of 1000 comes from -700.
    slideIn(row, row->x() - wid);
}

void LevelDescriptionOverlay::cleanUp() {
    stopTweensOf(this);
    Dialog::cleanUp();
}

} // namespace game::overlays
