#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Animatable.hpp"

namespace game::ui {

/// A short burst of coins from a point of its parent. It removes itself.
class CoinExplosion : public Sprite, public Animatable {
public:
    CoinExplosion(double x, double y, int count, double scale);

    void advanceTime(double seconds) override;

private:
    struct Piece {
        Ref<Node> coin;
        Point velocity;
        double timeToLive;
    };

    std::vector<Piece> pieces_;
};

} // namespace game::ui
