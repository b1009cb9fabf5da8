#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"

namespace game::minigames::pairs {

/// A square card with two faces, centred on its position. It starts face up.
class Card : public Sprite3D {
public:
    Card(int id, Texture* sceneItemTex, int cardSize);

    /// Both cards of a pair have the same.
    const int id;
    /// Its back faces the player, or will when the turn is over.
    bool concealed = false;

    /// Turns it about its vertical axis. When it has come to lie face down, it takes touches.
    void turnCard(Callback<Card*> onComplete = {});
    /// Shows the other side at once.
    void swapSides();

private:
    void showFaceTowardsCamera();
    void onTurned();

    /// The face that shows while the card is not rotated, and the other, which is mirrored to read well from behind.
    Ref<Node> nearFace_;
    Ref<Node> farFace_;
    Callback<Card*> onTurned_;
};

} // namespace game::minigames::pairs
