#pragma once

#include "game/ConfigSettings.hpp"
#include "game/Singleton.hpp"
#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/text/StyleSheet.hpp"

#include <map>
#include <memory>

namespace pugi {
class xml_node;
}
namespace runtime::assets {
class AssetManager;
}
namespace runtime::display {
class Image;
struct ParticleConfig;
} // namespace runtime::display
namespace runtime::render {
class Texture;
}

namespace game {

namespace vo {
struct BundleVO;
}

/// The size of a big menu button and how far its label is moved down, in screen pixels.
struct ButtonGeometry {
    double labelOffset = 0;
    double width = 0;
    double height = 0;
};

/// The settings, and what gives every screen its look: colours, fonts, label styles, skins and particles.
class Config : public Singleton<Config>, public ConfigSettings, public runtime::core::Owner {
public:
    using ImageRef = runtime::core::Ref<runtime::display::Image>;
    using TextureRef = runtime::core::Ref<runtime::render::Texture>;
    using Particles = std::shared_ptr<const runtime::display::ParticleConfig>;

    static constexpr const char* BTN_TYPE_CHOOSE_GAME = "choose_game";
    static constexpr const char* BTN_TYPE_CAMPAIGN = "campaign";
    static constexpr const char* BTN_TYPE_FREE = "free";
    static constexpr const char* BTN_TYPE_PRIMARY = "primary";
    static constexpr const char* BTN_TYPE_SECONDARY = "secondary";
    static constexpr const char* BTN_TYPE_REGULAR = "regular";
    static constexpr const char* BTN_TYPE_GLH = "glh";
    static constexpr const char* BTN_TYPE_CXP = "cross_promotion";
    static constexpr const char* BTN_TYPE_TORV = "torv_play";
    static constexpr const char* BTN_TYPE_DIFFICULTY = "difficulty";
    static constexpr const char* BTN_TYPE_MINIGAMES = "minigames";
    static constexpr const char* BTN_TYPE_TORV_DOWNLOAD = "torv_download";
    static constexpr const char* BTN_TYPE_TORV_DOWNLOAD2 = "torv_download_small";

    /// By button type. A screen may change an entry before it builds its buttons.
    static inline auto& buttonsConfig = perGame<std::map<std::string, ButtonGeometry>>();

    /// In frames: the length of an entrance tween, and the time between the starts of two.
    static constexpr int animSpeed = 19;
    static constexpr int animStagger = 5;
    static constexpr int cost2UnlockAvatar = 5;

    static constexpr std::uint32_t theme_color_torv = 0x0644B5;
    static constexpr std::uint32_t theme_color_torv_dark = 0x043286;
    static constexpr std::uint32_t theme_color_torv_light = 0x3956FB;
    static constexpr std::uint32_t goldenTextColor = 0xFEDF39;

    std::uint32_t theme_color_light = 0;
    std::uint32_t theme_color_lighter = 0;
    std::uint32_t theme_color_lightest = 0;
    std::uint32_t theme_color_dark = 0;
    std::uint32_t theme_color_darker = 0;
    std::uint32_t theme_color_darkest = 0;
    std::uint32_t fontColor_dark = 0xDEDEDE;
    /// The art set whose colours are applied.
    const vo::BundleVO* selectedBundle = nullptr;

    /// Family names of the title, body and icon fonts.
    std::string freeHandItalicFont;
    std::string bodyBoldItalicFont;
    std::string iconFont = "FontAwesome";
    /// For the HTML labels of buttons.
    runtime::text::StyleSheet styles;

    /// The paper of the panels, the tiled ground of the overlays, and the padlock.
    runtime::core::Bitmap GameBGTex;
    TextureRef overlayBG_tex;
    TextureRef lock_tex;

    /// These exist from `initParticlesXML` on.
    Particles psConfig;
    Particles psIntro;
    Particles menuParticle;
    Particles psTicket;
    Particles radialParticle;
    Particles psBet;
    Particles psGolden;
    Particles psImplosion;
    Particles psWOF;
    Particles psWOFShower;
    TextureRef psTexture;
    TextureRef psStarTexture;

    /// The campaign map, not the grid, is the level selector.
    bool levelsMapMode = true;
    std::string facebookURL;

    /// Applies the XML asset "config". Without one the game cannot start: `FatalError`.
    void readConfig(runtime::assets::AssetManager* assets);
    void initParticlesXML();
    void initButtons();
    /// Labels that exist keep the styles that they were made with.
    void initButtonLabelStyles();

    void updateThemeColors();
    void applyTheme(const vo::BundleVO* bundle);

    /// Each makes a new nine-slice skin with the present tint.
    ImageRef mainMenuBtn_img() const;
    ImageRef mainMenuBtnBig_img() const;
    ImageRef menuBtn_img() const;
    ImageRef menuBtnDown_img() const;

    /// The amounts are points of HSV brightness, which runs from 0 to 100.
    static std::uint32_t getDarkenedColor(std::uint32_t color2Darken, double darkenAmountPerc = 50);
    static std::uint32_t getBrighterColor(std::uint32_t color2Lighten, double brightenAmountPerc = 50);
    /// Lowers the hue by `rotateDegrees`.
    static std::uint32_t get30degrees(std::uint32_t color2rotate, double rotateDegrees = -30);
    /// The last colour of the split-complement list.
    static std::uint32_t getComplementColor(std::uint32_t selectedColor, double darkenAmountPerc = 0);

private:
    friend Singleton;

    void init();
    void takeScreenMetrics();

    // The reader of config.xml is in ConfigReader.cpp.
    void parseKeys(const pugi::xml_node& keys);
    void parsePlatform(const pugi::xml_node& section);
    void parseVisuals(const pugi::xml_node& visuals);
    void parseScreens(const pugi::xml_node& screens);
    void parseUISettings(const pugi::xml_node& ui);
    void parseEconomy(const pugi::xml_node& settings);
    void parseAds(const pugi::xml_node& ads);
    void parseCrossPromotion(const pugi::xml_node& promotion);
    void parseMiniGames(const pugi::xml_node& miniGames);

    double scale_ = 1;
    int wid_ = 0;
    int hei_ = 0;
    runtime::core::Ref<runtime::assets::AssetManager> assets_;
    TextureRef mainMenuSkin_;
    TextureRef mainMenuBigSkin_;
    TextureRef menuSkin_;
    TextureRef menuDownSkin_;
};

} // namespace game
