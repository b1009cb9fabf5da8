#pragma once

#include "game/Prelude.hpp"
#include "game/screens/map/MapTile.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::vo {
struct LevelVO;
}

namespace game::screens::map {

/// The stop of one level: its framed picture, badges, lock, stars and coin, in map units and centred on the picture.
class LevelButton : public Sprite {
public:
    LevelButton(double width, const MapTile& mapTile, Callback<const MapTile&> callback);

    /// The picture, which takes the taps wherever it is put.
    Image* thumb() const { return thumb_; }
    /// Starts the endless pulse of the level that the player has reached.
    void startBulging();
    /// Leaves the parts at whatever scale the pulse has reached.
    void stopBulging();

    bool isBonusLevel = false;
    /// The coin of a level that is for sale, or null.
    Ref<Node> sc;

private:
    void addCave(const vo::LevelVO& record, double width);
    void addFramedScene(const vo::LevelVO& record, double width);
    void addIcons(const vo::LevelVO& record);
    void addCoin();
    void onTouch(TouchEvent& event);

    MapTile mapTile_;
    Callback<const MapTile&> callback_;
    Ref<Image> thumb_;
    Ref<Image> frame_;
    Ref<Image> gilding_;
    double travel_ = 0;
};

} // namespace game::screens::map
