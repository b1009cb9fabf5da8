#pragma once

#include "game/Prelude.hpp"
#include "game/screens/map/MapTile.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::screens::map {

class MapData;

/// The player's avatar on the map. It walks along the path, fidgets at rest, and can be tapped.
class Player : public Sprite {
public:
    static constexpr int NUM_AVATARS = utils::LocalStorage::avatarCount;

    /// `makeSolid` is told each path index that the avatar reaches. `mapData` must last as long as the avatar walks.
    Player(Cell cell, const MapData& mapData, Callback<Point> centerMap, Callback<int> makeSolid,
           Callback<> onAvatarSelected);

    /// Walks to the cell just before that level. No "stop all" ends the walk, since the map waits for it.
    void moveToLevel(int level, bool cameraFollow, Callback<> levelReachedCallback, double delay = 0);
    /// Takes the resting pose, with `force` at once.
    void moveToFinalPlace(bool force = true);
    /// Flips over to the stored choice of picture.
    void updateAvatar();

    /// The index in the path; -1 on the cell before the first level, which is not on it.
    int pos;

private:
    void step();
    void moveCamera();
    void awaitFidget();
    void fidget();
    void hop(double height, double secondsPerLeg, int hops);

    const MapData& mapData_;
    Callback<Point> centerMap_;
    Callback<int> makeSolid_;
    Callback<> levelReached_;
    Ref<Image> picture_;
    double pictureScale_;
    int target_ = -1;
    bool cameraFollow_ = false;
    Handle nextFidget_;
};

} // namespace game::screens::map
