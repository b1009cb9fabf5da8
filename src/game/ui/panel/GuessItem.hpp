#pragma once

#include "game/ui/SceneItem.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/IntervalTimer.hpp"

namespace game::ui::panel {

/// A square tile that shows an item to find: its picture, its silhouette or its name. It has the item's name and is
/// centred on its position. On a hard level the picture is turned and a letter of the name is starred out.
class GuessItem : public Sprite {
public:
    static constexpr std::array<const char*, 3> looks = {"normal", "silhouette", "text"};
    /// The side of a tile's enlarged copy, in design pixels.
    static constexpr int itemZoomSize = 120;
    static constexpr double anyRotation = -1;
    /// The names are small, so their ink asks for more than the least readable contrast.
    static constexpr double inkContrast = 7;

    /// The tile's paper, its rim and the ink of its name, from the theme of the art set.
    struct Colours {
        Color ground;
        Color rim;
        Color ink;
    };
    static Colours colours();

    /// With `onGuessShown`, a found tile removes itself and then calls it.
    GuessItem(SceneItem* hiddenItem, int size, std::string guessMode, Callback<GuessItem*> onShowScaledUpItem = {},
              Callback<> onGuessShown = {}, double forcedRotation = anyRotation);

    const Ref<SceneItem> sceneItem;
    const std::string mode;
    /// What the enlarged copy keeps from the edges of the screen.
    const int padding;
    bool alreadyFound = false;
    /// The angle of a hard picture.
    double randomRotation = 0;

    void flash();
    void stopFlash();
    /// Fades the item out of the scene, and then blinks away.
    void found();

    /// The name as the text look shows it, for a tile of any side.
    Ref<TextField> createText(int size) const;

    /// Puts "*" for every occurrence of one character, drawn at random, that is not a blank.
    static std::string scramble(const std::string& label);

private:
    void addBackground();
    void addPicture(bool hard, double forcedRotation);
    void addOutline(Sprite& holder);
    void showFoundLook();
    void blink();

    int itemSize;
    Callback<> onGuessAnimFinished;
    std::string label_;
    /// Holds all that shows. A flash ends by stopping its node, so it must not be given the tile, which may be moving.
    Ref<Sprite> face_ = add<Sprite>();
    Ref<Sprite> background_;
    /// Null in the text look.
    Ref<Image> img;
    /// The picture or the text.
    Ref<Node> look_;
    Handle tapping_;
    IntervalTimer blinking_;
    double foundAlpha_ = 1;
};

} // namespace game::ui::panel
