#pragma once

#include "game/Prelude.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui {

/// One object of a scene. It is no node: it puts its picture into the scene and animates it there.
class SceneItem : public runtime::core::Object {
public:
    static constexpr std::string_view ITEM_TYPE_NORMAL = "normal";
    /// Asked for in every attempt.
    static constexpr std::string_view ITEM_TYPE_ALWAYS = "always";
    static constexpr std::string_view ITEM_TYPE_BACKGROUND = "background";
    static constexpr std::string_view ITEM_TYPE_FOREGROUND = "foreground";
    /// Fades in and out for ever.
    static constexpr std::string_view ITEM_TYPE_GHOST = "ghost";

    /// The files of scene number `scene` must have loaded.
    SceneItem(Sprite* container, int scene, const vo::SceneEntry& entry, double textureScaleFactor = 1);

    const std::string name;
    const std::string itemType;
    const bool multiLocation;
    /// The picture, centred on its position; null when the texture is missing.
    Ref<Image> gfx;
    /// The same picture as a mask; null for a foreground too.
    Ref<Image> textureMask;
    /// It can still be found.
    bool isOn = true;

    /// These two serve `turnOn`.
    Callback<SceneItem*> onSelected;
    std::function<bool(const SceneItem*)> isCorrect;

    bool missingTexture() const { return !gfx; }
    bool inScene() const { return gfx && gfx->parent(); }

    /// Lets the picture take its own taps, unless the scene finds items by their bounds, as the game does.
    void turnOn();
    /// Wobbles, and ends upright and opaque.
    void showHint();
    /// Pulses without end, which gives the item away.
    void pulse();
    /// Sounds the find and holds the picture still.
    void onFound();
    /// Stops the tweens of the record; those of the picture go on.
    void stopAnim();

    /// Takes away the layer that belongs to the item, such as its shadow.
    void removeBackLayer();
    /// Fades the picture and removes it, with its back layer.
    void fadeOut();

private:
    static constexpr bool detectClickViaBounds = true;

    void place(const vo::SceneEntry& entry, double scale);
    void ghostIn();
    void ghostOut();
    void onTap();

    Handle tapping_;
};

} // namespace game::ui
