#include "game/minigames/pairs/Card.hpp"

#include "game/utils/Embedded.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/motion/Tween.hpp"

#include <filesystem>

namespace game::minigames::pairs {
namespace {

constexpr double turnSeconds = 0.5;
/// The share of the card's width or height that the item fills.
constexpr double itemShare = 0.8;

/// These are shared by all cards, and go with the last.
Weak<Texture>& card_front_jpg = perGame<Weak<Texture>>();
Weak<Texture>& card_back_jpg = perGame<Weak<Texture>>();

Ref<Texture> shared(Weak<Texture>& held, const char* fileName) {
    if (held)
        return held.get();
    constexpr bool mipmaps = true; // the cards of a full grid are a sixth of their picture's size
    const auto texture = make<Texture>(utils::embeddedPicture(fileName), 1, mipmaps);
    texture->setName(std::filesystem::path(fileName).stem());
    held = texture;
    return texture;
}

/// Centred on its position, with that length for its longer side.
Ref<Image> centredPicture(Texture* texture, double size) {
    const auto picture = make<Image>(texture);
    picture->setSmoothing(Smoothing::Trilinear);
    picture->alignPivot();
    picture->setScale(size / std::max(picture->width(), picture->height()));
    return picture;
}

} // namespace

Card::Card(int id, Texture* sceneItemTex, int cardSize) : id(id) {
    const auto front = add<Sprite>();
    front->addChild(centredPicture(shared(card_front_jpg, "card_front.jpg"), cardSize));
    front->addChild(centredPicture(sceneItemTex, itemShare * cardSize));
    const auto back = add<Sprite>();
    back->addChild(centredPicture(shared(card_back_jpg, "card_back.jpg"), cardSize));
    back->setScaleX(-1);

    nearFace_ = front;
    farFace_ = back;
    showFaceTowardsCamera();
}

void Card::showFaceTowardsCamera() {
    const bool cameraInFront = !stage() || stage()->cameraPosition(this).z < 0;
    const bool mirrored = scaleX() * scaleY() < 0;
    nearFace_->setVisible(cameraInFront != mirrored);
    farFace_->setVisible(cameraInFront == mirrored);
}

void Card::swapSides() {
    std::swap(nearFace_, farFace_);
    for (Node* face : {nearFace_.get(), farFace_.get()})
        face->setScaleX(-face->scaleX());
    showFaceTowardsCamera();
}

void Card::turnCard(Callback<Card*> onComplete) {
    onTurned_ = std::move(onComplete);
    concealed = !concealed;
    setRotationY(std::numbers::pi);
    swapSides();
    stopTweensOf(this);
    tweenTo(this, turnSeconds)
        .rotationY(0)
        .ease(Ease::QuintOut)
        .onUpdate({this, &Card::showFaceTowardsCamera})
        .onComplete({this, &Card::onTurned});
}

void Card::onTurned() {
    if (concealed)
        setTouchable(true);
    onTurned_(this);
}

} // namespace game::minigames::pairs
