/*
 * Builds the bar at the bottom of the screen, which explains the level badges and holds the
 * options button. Nearly all sizes are shares of the bar's height, so the layout scales with it.
 * The background has to be added first, since the captions and the button lie on top of it. A
 * press on the button goes straight to the map's settings.
 */
#include "game/screens/map/MapLegend.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/screens/map/Map.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/controls/SimpleButton.hpp"

namespace game::screens::map {
namespace {

using utils::DrawUtils;

// Shares of the bar's height.
constexpr double topBand = 0.1;
constexpr double padding = 0.05;
constexpr double leftMargin = 0.15;
// Comes to 0.4: in a bar 100 high, the two rows fill the space from 15 to 95.
constexpr double rowHeight = (1 - topBand - 2 * padding) / 2;

struct Caption {
    const char* text;
    const char* icon;
};

constexpr int columns = 3;
// Read row by row, three to a row, so the fourth entry begins the lower row.
constexpr Caption captions[] = {
    {"Picture", "modes/picture"},       {"Timed", "modes/timed"},         {"Random", "modes/random"},
    {"Silhouette", "modes/silhouette"}, {"Challenge", "modes/challenge"}, {"Word", "modes/word"},
};

} // namespace

MapLegend::MapLegend(Map* map, int legendHei) : wid_(Engine::inst->wid), hei_(legendHei) {
    setY(Engine::inst->hei - legendHei);
    addBackground();
    addCaptions();
    addOptionsButton(map);
}

void MapLegend::addBackground() {
    const Config& config = *Config::inst;
    add<Quad>(wid_, hei_, config.theme_color_darker);
    // The gradient leaves the top tenth uncovered, where the darker quad shows as a band.
    const auto gradient =
        DrawUtils::createGradientBackground(wid_, std::trunc((1 - topBand) * hei_), config.theme_color_complementary,
                                            Config::getDarkenedColor(config.theme_color_complementary, 30));
    gradient->setY(topBand * hei_);
    addChild(gradient);
}

void MapLegend::addCaptions() {
    const double height = rowHeight * hei_;
    // Giving up one row height per column makes room for the button. In a bar of 600 by 100 the
    // stride is 160, so the columns end at 495 and the button begins at 505.
    const double stride = wid_ / static_cast<double>(columns) - height;
    TextFormat format = DrawUtils::bodyFormat(0.65 * height);
    format.color = Config::inst->fontColor; // black is lost in the lower, darker half of the bar
    format.hAlign = HAlign::Left;
    format.vAlign = VAlign::Centre;

    for (int i = 0; i < std::ssize(captions); ++i) {
        const int row = i / columns;
        const Point corner{leftMargin * hei_ + i % columns * stride, (topBand + padding) * hei_ + row * height};
        const auto text = add<TextField>(0.8 * stride, height, captions[i].text, format);
        text->setPosition(corner.x + height, corner.y);
        // The icons go beneath all the texts, so that each kind is drawn in one batch.
        const auto icon = make<Image>(Engine::inst->assets->getTexture(captions[i].icon));
        icon->setSize(0.8 * height, 0.8 * height);
        icon->setPosition(corner.x, std::trunc(corner.y + (height - icon->height()) / 2));
        // Stepping back over the `i` earlier texts keeps the icons together. The third text lands
        // at index 6, behind two backgrounds, two icons and two texts, so its icon goes in at 4.
        addChildAt(icon, childIndex(text) - i);
    }
}

void MapLegend::addOptionsButton(Map* map) {
    const auto button = add<runtime::controls::SimpleButton>(Engine::inst->assets->getTexture("button-options"));
    button->setColor(Config::inst->theme_color_complementary);
    button->alignPivot();
    button->setSize(0.8 * hei_, 0.8 * hei_);
    // 0.55 is the middle of the part below the top band, and it leaves 0.15 of the height free on
    // the right, as much as the left margin.
    button->setPosition(wid_ - 0.55 * hei_, 0.55 * hei_);
    const auto openSettings = [map] {
        log("Click Campaign Settings");
        map->showSettings();
    };
    button->on(Event::triggered, {map, openSettings});
}

} // namespace game::screens::map
