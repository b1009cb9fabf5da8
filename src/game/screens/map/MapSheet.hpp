#pragma once

#include "game/screens/map/MapData.hpp"
#include "game/screens/map/MapTextures.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::screens::map {

class LevelButton;

/// What moves under the player's finger: the path and the levels, in map units. The scenes' pictures lie in a layer
/// of their own, since they come from another atlas than all the rest.
class MapSheet : public Sprite {
public:
    /// `data` has been generated.
    MapSheet(MapData data, Callback<const MapTile&> onLevelTapped);

    const MapData& data() const { return data_; }
    /// The cell on which the avatar starts.
    Cell playerCell();
    /// Adds a node above the path and the levels.
    void addOnTop(Node* node) { atlas2_->addChild(node); }
    /// The picture of a level, or null when there is no such level.
    Image* thumbOf(int level) const;

    /// Draws the piece at that index of the path as travelled.
    void makeSolid(int index);

private:
    /// The part of a layer that holds what stands in that row. The renderer passes over a band that is off the screen
    /// as a whole, so a frame costs the same however long the map is.
    static Sprite& bandOf(Sprite& layer, int row);

    /// Strews islets and clouds where they are in the way of nothing.
    void addSky();
    /// Lays the ground beneath the path's pieces, with one picture for each corner and each straight run.
    void addTrail();
    void addPathPiece(const MapTile& tile);
    void addLevel(const MapTile& tile, const Callback<const MapTile&>& onTapped);

    MapData data_;
    MapTextures textures_;
    Ref<Sprite> sky_;
    Ref<Sprite> atlas1_;
    Ref<Sprite> atlas2_;
    /// By index in the path.
    std::vector<Ref<Image>> pieces_;
    /// By level.
    std::vector<Ref<LevelButton>> buttons_;
};

} // namespace game::screens::map
