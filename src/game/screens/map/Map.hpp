#pragma once

#include "game/screens/MenuScreen.hpp"
#include "game/screens/map/MapArrival.hpp"
#include "game/screens/map/MapTile.hpp"

namespace game::screens::map {

class Dragger;
class MapSheet;
class Player;

/// The campaign's level selector. The statics carry the view, a pending walk and a pending sparkle from one visit
/// to the next.
class Map : public MenuScreen, public MapArrival {
public:
    /// The level that is to sparkle as newly unlocked, or -1.
    static inline int& unlockedLevel = perGame<int>(-1);

    Map();
    ~Map() override;

    /// Plans the campaign's map and makes it on the frames to come, unless it is made already.
    static void prepare();

    void showSettings();

private:
    void onAddedToStage() override;
    void cleanUp() override;

    void catchUpWithProgress();
    void prepareLevelRecords();
    void buildMap(int viewHeight);
    double openingScale() const;
    void chooseEntry();
    void showPinchHint();

    void moveMapTo(Point point);
    void onLevelReached();
    /// Plays the pending sparkle; false when there is none.
    bool sparkleUnlockedLevel();

    void onLevelTapped(const MapTile& tile);
    void onUnlockOfferClosed(int level);
    void closeSettings();
    void showAvatarChoice();
    void onAvatarChoiceClosed();

    Ref<Sprite> container_;
    Ref<MapSheet> sheet_;
    Ref<Player> player_;
    /// Null once the screen has been left.
    std::unique_ptr<Dragger> dragger_;
    Weak<Node> settings_;
    Weak<Node> avatarChoice_;
};

} // namespace game::screens::map
