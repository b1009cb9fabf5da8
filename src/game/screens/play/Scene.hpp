#pragma once

#include "game/ui/SceneItem.hpp"
#include "game/ui/ZoomAndPanWrapper.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {
class HintParticleAnim;
class ParticleAnim;
} // namespace game::ui

namespace game::screens::play {

/// The picture that is searched, with its items and the effects over them, zoomed and panned as one. Its units are
/// the background's pixels.
class Scene : public Sprite {
public:
    using ItemTest = std::function<bool(const ui::SceneItem*)>;

    /// Fits itself into the screen.
    Scene(int number, Texture* background);

    const Ref<Sprite> gameBG;
    ui::ZoomAndPanWrapper zoomAndPanWrapper;
    /// Back to front.
    std::vector<Ref<ui::SceneItem>> sceneItems;

    /// Some item that can be asked for has its picture.
    bool hasItemsToFind() const;

    /// Adds the layers of the effects on top. Labels are `itemSize` high on the screen.
    void addEffects(int itemSize, int penalty);

    /// The first item, still on and wanted, whose hit box holds a point of the stage; or null.
    ui::SceneItem* identifyClickedObjViaBounds(Point location, const ItemTest& wanted) const;

    void showFind(const ui::SceneItem* item, int points);
    void showCoinBurst(const ui::SceneItem* item);
    /// Glides back to the fit if it has been zoomed, and then calls back.
    void returnToFit(Callback<> afterwards);
    void highlight(ui::SceneItem* item);

    void dispose() override;

private:
    Ref<Sprite> addBackground(Texture* background);
    void parseSceneData(int number);

    int itemSize_ = 0;
    Ref<ui::ParticleAnim> findBurst_;
    Ref<ui::HintParticleAnim> hintSparkles_;
};

} // namespace game::screens::play
