#include "game/screens/play/Scene.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/screens/play/Rules.hpp"
#include "game/ui/CoinExplosion.hpp"
#include "game/ui/HintParticleAnim.hpp"
#include "game/ui/ParticleAnim.hpp"
#include "game/ui/PenaltyPoint.hpp"
#include "game/ui/PowerUp.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/motion/Tween.hpp"

#include <algorithm>

namespace game::screens::play {
namespace {

constexpr int burstCoins = 10;
/// The width of a picture on which the coins of a burst have their own size.
constexpr double burstDesignWidth = 640;
/// A hinted item this close to the edge of the view, as a share of it, is brought further in.
constexpr double hintMargin = 0.05;

bool couldBeAsked(const ui::SceneItem& item) {
    return item.itemType == ui::SceneItem::ITEM_TYPE_NORMAL || item.itemType == ui::SceneItem::ITEM_TYPE_ALWAYS;
}

} // namespace

Scene::Scene(int number, Texture* background)
    : gameBG(addBackground(background)), zoomAndPanWrapper(this, Engine::inst->wid, Engine::inst->hei) {
    parseSceneData(number);
    if (x() > 0)
        setClipRect(gameBG->bounds());
}

Ref<Sprite> Scene::addBackground(Texture* background) {
    auto holder = add<Sprite>();
    holder->setName(ui::ZoomAndPanWrapper::backgroundName);
    const auto picture = holder->add<Image>(background);
    picture->setBlendMode(BlendMode::None);
    // Not seen, it must still take the taps.
    picture->setAlpha(Root::inst->cheatMode ? 0 : 1);
    return holder;
}

void Scene::parseSceneData(int number) {
    for (const vo::SceneEntry& entry : vo::SceneData::itemsOf(number))
        if (entry.isBuilt())
            sceneItems.push_back(make<ui::SceneItem>(this, number, entry));
}

bool Scene::hasItemsToFind() const {
    return std::ranges::any_of(
        sceneItems, [](const ui::SceneItem* item) { return couldBeAsked(*item) && !item->missingTexture(); });
}

void Scene::addEffects(int itemSize, int penalty) {
    itemSize_ = itemSize;
    ui::PenaltyPoint::createPenaltyGFX(this, itemSize, penalty);
    ui::PowerUp::containerScale = scale();
    findBurst_ = make<ui::ParticleAnim>(this);
    hintSparkles_ = make<ui::HintParticleAnim>(this);
    // Shrunk with the picture, they would be too small to see on a small screen.
    hintSparkles_->ps->scaleSizes(1 / scale());
}

ui::SceneItem* Scene::identifyClickedObjViaBounds(Point location, const ItemTest& wanted) const {
    const Point exact = globalToLocal(location);
    const Point tap{std::trunc(exact.x), std::trunc(exact.y)};
    // Only the items that can be asked for hold on to their taps: shadows and the foreground let them through.
    std::vector<ui::SceneItem*> items;
    std::vector<TapTarget> targets;
    for (ui::SceneItem* item : sceneItems)
        if (item->isOn && item->inScene() && couldBeAsked(*item)) {
            items.push_back(item);
            targets.push_back({item->gfx->bounds(), wanted(item)});
        }
    const double sceneScale = localToGlobal({1, 0}).x - localToGlobal({0, 0}).x;
    const auto found = tapTarget(targets, tap, minHitSize(ScreenFit::smallestHit(), sceneScale));
    return found ? items[*found] : nullptr;
}

void Scene::showFind(const ui::SceneItem* item, int points) {
    hintSparkles_->stop();
    findBurst_->renderParticles(item);
    make<ui::PowerUp>(this, points, item->gfx, itemSize_);
}

void Scene::showCoinBurst(const ui::SceneItem* item) {
    ui::SoundManager::getInstance()->playSFX("cling");
    add<ui::CoinExplosion>(item->gfx->x(), item->gfx->y(), burstCoins, gameBG->width() / burstDesignWidth);
}

void Scene::returnToFit(Callback<> afterwards) {
    const auto arrive = [this, afterwards] {
        zoomAndPanWrapper.outOfFitBounds = false;
        afterwards();
    };
    if (!zoomAndPanWrapper.outOfFitBounds)
        return arrive();
    const Rect& contentPos_rect = zoomAndPanWrapper.def_rect;
    tweenTo(this, 0.6)
        .position(contentPos_rect.x, contentPos_rect.y)
        .scale(zoomAndPanWrapper.minScale)
        .ease(Ease::QuintOut)
        .onComplete({this, arrive});
}

void Scene::highlight(ui::SceneItem* item) {
    const auto show = [this, item] {
        item->showHint();
        hintSparkles_->renderParticles(item->gfx, false);
    };
    const Point centre = item->gfx->boundsIn(this).centre();
    const Rect& view = zoomAndPanWrapper.view_rect;
    const Point shown = localToGlobal(centre);
    if (view.inflated(-hintMargin * view.width, -hintMargin * view.height).contains(shown))
        return show();
    // A scene that covers its room first brings the item out from beyond the edge.
    const auto within = [](double at, double low, double high) { return std::trunc(std::clamp(at, low, high)); };
    const Point scaled = centre * scale();
    const Rect picture = gameBG->bounds();
    tweenTo(this, 0.5)
        .position(within(view.centre().x - scaled.x, view.right() - picture.width * scale(), view.x),
                  within(view.centre().y - scaled.y, view.bottom() - picture.height * scale(), view.y))
        .ease(Ease::QuintOut)
        .onComplete({this, show});
}

void Scene::dispose() {
    zoomAndPanWrapper.endOwned();
    if (findBurst_) {
        findBurst_->clean();
        hintSparkles_->clean();
    }
    Sprite::dispose();
}

} // namespace game::screens::play
