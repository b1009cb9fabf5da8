/*
 * Turns the screen's size and the chosen colours into what the screens draw with: shades, button
 * sizes, label styles and tinted skins. `init` loads the fonts and pictures that depend on no
 * settings. `readConfig` later supplies the assets and colours and calls `updateThemeColors` and
 * then `initButtons`, which ends with the label styles. That order matters because the styles copy
 * the font colour. `applyTheme` repeats only the colour and style steps when another art set is
 * chosen.
 */
#include "game/Config.hpp"

#include "game/Engine.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/utils/ColorWheel.hpp"
#include "game/utils/Embedded.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/controls/LabelStyle.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/text/Fonts.hpp"

#include <cmath>

namespace game {
namespace {

constexpr std::uint32_t defaultThemeColor = 0x9CC1CF;

/// Heights of the primary and the regular button, as shares of the screen's.
constexpr double primaryShare = 0.09;
constexpr double regularShare = 0.075;

/// The corners and the rim grow with the screen, like the button that they frame.
Config::ImageRef makeSkin(Texture* texture, const Rect& centre, std::uint32_t tint) {
    const double scale = Engine::SCALE;
    Ref<Texture> enlarged;
    // The skin textures are null until `initButtons` has fetched them; the wrapping reads the
    // texture's size and so has to be skipped then.
    if (texture) {
        // The factor 1 / scale makes the texture measure `scale` times as much, in step with the
        // grid below: at a scale of 2 the grid {20, 12, 32, 43} becomes {40, 24, 64, 86}.
        enlarged = make<Texture>(texture, Rect{0, 0, texture->width(), texture->height()}, std::nullopt, 1 / scale);
        enlarged->setName(texture->name());
    }
    const auto skin = make<Image>(enlarged);
    skin->setScale9Grid({centre.x * scale, centre.y * scale, centre.width * scale, centre.height * scale});
    skin->setColor(tint);
    return skin;
}

} // namespace

void Config::init() {
    utils::LocalStorage::getInstance();
    takeScreenMetrics();
    facebookURL = Settings::current().get("facebookURL");

    GameBGTex = utils::embeddedPicture("gameBgTexture.png");
    overlayBG_tex = utils::embeddedTexture("overlay_bg.jpg");
    lock_tex = utils::embeddedTexture("lock.png");

    // Both names have to be set before `initButtonLabelStyles` copies them into the styles.
    freeHandItalicFont = Fonts::current().familyOf("LobsterTwo-Italic.otf");
    bodyBoldItalicFont = Fonts::current().familyOf("Lato-BoldItalic.ttf");
}

// The sizes are copies, so a change in the engine counts here only after `readConfig` has taken
// them again.
void Config::takeScreenMetrics() {
    scale_ = Engine::SCALE;
    wid_ = Engine::inst->wid;
    hei_ = Engine::inst->hei;
}

void Config::initParticlesXML() {
    psConfig = utils::embeddedParticles("particle2.pex");
    psIntro = utils::embeddedParticles("intro.pex");
    menuParticle = utils::embeddedParticles("menu_particle.pex");
    psTicket = utils::embeddedParticles("ticket.pex");
    radialParticle = utils::embeddedParticles("radial.pex");
    psBet = utils::embeddedParticles("betParticle.pex");
    psGolden = utils::embeddedParticles("goldenParticle.pex");
    psImplosion = utils::embeddedParticles("implosion.pex");
    psWOF = utils::embeddedParticles("psWheel.pex");
    psWOFShower = utils::embeddedParticles("psShower.pex");
    psTexture = utils::embeddedTexture("particle.png");
    psStarTexture = utils::embeddedTexture("starParticle.png");
}

void Config::updateThemeColors() {
    // In a game with a single art set the colours come from the config file, and a selected set
    // must not replace them.
    if (selectedBundle && !bundles::BundlesManager::getInstance()->singleGame) {
        theme_color = selectedBundle->themeColor;
        theme_color_complementary = selectedBundle->auxColor;
        fontColor = selectedBundle->fontColor;
    }
    // Zero means that no colour was given, so a pure black theme turns into the default one.
    if (theme_color == 0)
        theme_color = defaultThemeColor;
    // The shades are worked out from `theme_color` itself, never from each other, so running this
    // twice gives the same result. The default theme colour has a brightness of about 81, which
    // makes the dark shade about 56 and the darker one about 31.
    theme_color_dark = getDarkenedColor(theme_color, 25);
    theme_color_light = getBrighterColor(theme_color, 25);
    theme_color_darker = getDarkenedColor(theme_color, 50);
    theme_color_lighter = getBrighterColor(theme_color, 50);
    theme_color_darkest = getDarkenedColor(theme_color, 85);
    theme_color_lightest = getBrighterColor(theme_color, 85);
    fontColor_dark = getDarkenedColor(fontColor, 30);
}

// Keeps only the pointer, so the art set has to outlive its selection. The colours come before the
// styles, which copy `fontColor`. `buttonsConfig` is not rebuilt, so sizes that a screen has
// changed stay changed.
void Config::applyTheme(const vo::BundleVO* bundle) {
    selectedBundle = bundle;
    updateThemeColors();
    initButtonLabelStyles();
}

// Relies on `readConfig` having set `assets_` and the screen's size; `assets_` is null before
// that.
void Config::initButtons() {
    mainMenuSkin_ = assets_->getTexture("mainMenuBtn_2x");
    mainMenuBigSkin_ = assets_->getTexture("mainMenuBtnBig_2x");
    menuSkin_ = assets_->getTexture("menu-btn_2x");
    menuDownSkin_ = assets_->getTexture("menu-btn-d_2x");

    // Cut to whole pixels: on a screen 1280 high `primary` is 115 (from 115.2) and `tall` is 153
    // (from 153.6). Products made from them in the table, such as 1.2 * regular, are not cut
    // again.
    const double primary = std::trunc(primaryShare * hei_);
    const double regular = std::trunc(regularShare * hei_);
    const double tall = std::trunc(0.12 * hei_);
    const double banner = std::trunc(0.175 * hei_);
    // Replaces the whole table, which also undoes any entry that a screen has changed. The
    // negative offsets move the labels up. Most heights are shares of the screen's height, but the
    // two given as 130 and 110 follow the scale instead.
    buttonsConfig = {
        {BTN_TYPE_CHOOSE_GAME, {-10 * scale_, 0.6 * wid_, primary}},
        {BTN_TYPE_CAMPAIGN, {-8 * scale_, 0.52 * wid_, 1.2 * regular}},
        {BTN_TYPE_FREE, {-8 * scale_, 0.38 * wid_, 1.2 * regular}},
        {BTN_TYPE_PRIMARY, {-10 * scale_, 0.62 * wid_, primary}},
        {BTN_TYPE_SECONDARY, {-8 * scale_, 0.46 * wid_, regular}},
        {BTN_TYPE_REGULAR, {-7 * scale_, std::trunc(0.4 * wid_), regular}},
        {BTN_TYPE_GLH, {-4 * scale_, 0.32 * wid_, tall}},
        {BTN_TYPE_CXP, {-7 * scale_, 0.32 * wid_, tall}},
        {BTN_TYPE_TORV, {-7 * scale_, 0.32 * wid_, tall}},
        {BTN_TYPE_DIFFICULTY, {-8 * scale_, std::trunc(0.8 * wid_), banner}},
        {BTN_TYPE_MINIGAMES, {-10 * scale_, std::trunc(0.9 * wid_), 130 * scale_}},
        {BTN_TYPE_TORV_DOWNLOAD, {-10 * scale_, 0.92 * wid_, banner}},
        {BTN_TYPE_TORV_DOWNLOAD2, {-10 * scale_, 0.82 * wid_, 110 * scale_}},
    };
    initButtonLabelStyles();
}

void Config::initButtonLabelStyles() {
    const double h1 = std::trunc(40 * scale_);
    const double h2 = std::trunc(36 * scale_);
    // Has to match the heights in `initButtons`, because the button labels are sized from them: a
    // primary button 115 high gets a font size of 0.56 * 115 = 64.4.
    const double primary = std::trunc(primaryShare * hei_);
    const double regular = std::trunc(regularShare * hei_);

    // The colour is copied into each style, so a new `fontColor` shows only after this method has
    // run again.
    const auto title = [this](double size) {
        return Style{.font = freeHandItalicFont, .size = size, .color = fontColor};
    };
    // `leading` is given for a scale of 1 and multiplied here, whereas `size` has to arrive
    // already scaled.
    const auto heading = [this](double size, double leading) {
        return Style{
            .font = freeHandItalicFont, .size = size, .color = fontColor, .bold = true, .leading = leading * scale_};
    };
    const auto body = [this](double size, double leading) {
        return Style{.font = bodyBoldItalicFont, .size = size, .color = fontColor, .leading = leading * scale_};
    };
    Style smaller = body(0.45 * h1, -4.22);
    smaller.bold = smaller.italic = true;

    styles = {
        {"h1", heading(h1, -5.64)},
        {"h2", heading(h2, -4.4)},
        {"h3", heading(h2, -2)},
        {".sub", heading(std::trunc(0.8 * h2), -4.4)},
        {"p", body(h1 / 2.25, -4.22)},
        {".smaller", smaller},
        {".primary", title(0.56 * primary)},
        {".secondary", title(0.56 * regular)},
        {".regular", title(0.45 * regular)},
        {"h1.minigames", title(52 * scale_)},
        {"p.minigames", body(20 * scale_, 20)},
        {".miniGamesOffset", {.leading = 4 * scale_}},
    };
    // The default gets its own copy of the sheet, so replacing `styles` on a later run does not
    // alter a sheet that is still in use.
    runtime::controls::LabelStyle::setDefault({{.font = freeHandItalicFont, .size = 42 * scale_, .color = fontColor},
                                               std::make_shared<const StyleSheet>(styles)});
}

// The rectangle is the part that stretches, measured in the unscaled texture; the tint is read at
// the call, so a skin made before a theme change keeps its old colour.
Config::ImageRef Config::mainMenuBtn_img() const {
    return makeSkin(mainMenuSkin_, {20, 12, 32, 43}, theme_color_light);
}

Config::ImageRef Config::mainMenuBtnBig_img() const {
    return makeSkin(mainMenuBigSkin_, {15, 12, 17, 81}, theme_color_light);
}

// Shares its rectangle and tint with `menuBtnDown_img`, so the rim stays the same when one skin
// takes the other's place.
Config::ImageRef Config::menuBtn_img() const {
    return makeSkin(menuSkin_, {18, 15, 10, 15}, theme_color_complementary);
}

Config::ImageRef Config::menuBtnDown_img() const {
    return makeSkin(menuDownSkin_, {18, 15, 10, 15}, theme_color_complementary);
}

std::uint32_t Config::getDarkenedColor(std::uint32_t color2Darken, double darkenAmountPerc) {
    auto color = utils::Color::fromHex(color2Darken);
    color.darken(darkenAmountPerc);
    return color.getHex();
}

std::uint32_t Config::getBrighterColor(std::uint32_t color2Lighten, double brightenAmountPerc) {
    auto color = utils::Color::fromHex(color2Lighten);
    color.brighten(brightenAmountPerc);
    return color.getHex();
}

// With the default of -30 the hue goes up by 30, for example from 200 to 230.
std::uint32_t Config::get30degrees(std::uint32_t color2rotate, double rotateDegrees) {
    return utils::Color::fromHex(color2rotate).rgbRotate(rotateDegrees).getHex();
}

std::uint32_t Config::getComplementColor(std::uint32_t selectedColor, double darkenAmountPerc) {
    // The list is made for this statement alone, so the colour is copied out of it before it is
    // darkened.
    auto complement = utils::Color::fromHex(selectedColor).toSplitComplementList().getAsList().back()->copy();
    if (darkenAmountPerc > 0)
        complement.darken(darkenAmountPerc);
    return complement.getHex();
}

} // namespace game
