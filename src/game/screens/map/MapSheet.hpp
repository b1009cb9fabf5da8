#pragma once

#include "game/screens/map/MapData.hpp"
#include "game/screens/map/MapSky.hpp"
#include "game/screens/map/MapTextures.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <filesystem>
#include <optional>

namespace game::screens::map {

class LevelButton;

/// What moves under the player's finger: the path and the levels, in map units. The scenes' pictures lie in a layer
/// of their own, since they come from another atlas than all the rest.
///
/// One sheet serves every visit of the same campaign: a visit redraws only the travelled path and the levels whose
/// records have changed, and leaving takes off whatever the visit put on it.
class MapSheet : public Sprite {
public:
    /// `data` has been generated. The sheet starts empty: `makeMore` or `makeAcrossFrames` fill it.
    explicit MapSheet(MapData data);

    /// Makes the next parts, some two million instructions' work at most, and tells whether the sheet is whole.
    bool makeMore();
    /// Makes a part on each frame from the next one on, while another screen is shown.
    void makeAcrossFrames();
    /// Makes what is left at once.
    void makeWhole();

    /// Whether the sheet is for the running game's campaign.
    bool fits() const;
    /// Brings the sheet up to the records and the player's level, and sends the taps on levels to `onLevelTapped`.
    void startVisit(int playerLevel, Callback<const MapTile&> onLevelTapped);
    /// Takes off the avatar and the effects of the visit, and stops the pulse.
    void endVisit();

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

    /// Islets and clouds, where they are in the way of nothing.
    void addSkyProp(const SkyProp& prop);
    /// Lays the ground beneath the path's pieces, with one picture for each corner and each straight run.
    void addTrail();
    void addPathPiece(const MapTile& tile);
    void addLevel(const MapTile& tile);
    /// Gives the level's icon a new button, whose parts go where those of the old one were.
    void addButton(Sprite& icon, const MapTile& tile);
    void onLevelTapped(const MapTile& tile) { onLevelTapped_(tile); }

    /// What a level's button shows.
    struct Look {
        std::string playmode;
        std::string difficulty;
        bool locked = true;
        bool canBeUnlocked = false;
        bool canPlayAgain = true;
        int highStars = 0;

        static Look of(int level);
        bool operator==(const Look&) const = default;
    };

    struct Campaign {
        std::filesystem::path folder;
        std::string gameID;
        int levels = 0;
        int scenes = 0;

        static Campaign running();
        bool operator==(const Campaign&) const = default;
    };

    /// What is made in turn, and what each piece of it costs, in path pieces.
    enum class Part { Sky, SkyProps, Trail, Path, Levels, Whole };

    Campaign campaign_;
    MapData data_;
    Part making_ = Part::Sky;
    /// Of the part being made.
    std::size_t made_ = 0;
    std::vector<SkyProp> skyProps_;
    Scheduled eachFrame_;
    bool firstFrame_ = true;
    MapTextures textures_;
    Callback<const MapTile&> onLevelTapped_;
    Ref<Sprite> sky_;
    Ref<Sprite> atlas1_;
    Ref<Sprite> atlas2_;
    /// By index in the path.
    std::vector<Ref<Image>> pieces_;
    /// By level.
    std::vector<Ref<LevelButton>> buttons_;
    /// By level; none where the button is to be made anew.
    std::vector<std::optional<Look>> looks_;
    /// The level whose button pulses during a visit.
    int bulging_ = -1;
    std::size_t ownChildren_ = 0;
    std::size_t ownAboveAll_ = 0;
};

} // namespace game::screens::map
