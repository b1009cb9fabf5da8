#pragma once

#include "game/Prelude.hpp"

#include <filesystem>

namespace runtime::display {
class DisplacementMapFilter;
}

namespace game::utils {

/// Loads the depth map of a scene's picture and displaces the picture by it as the device tilts or, without an
/// accelerometer, as the pointer moves.
class Map3DLoader : public Object {
public:
    /// Each frame, the filter moves this part (one in so many) of the remaining way.
    static constexpr double ROTATION_EASING_DISP = 9;

    /// The progress reaches 1 when the map is there, or has turned out to be damaged.
    explicit Map3DLoader(Callback<double> reportProgress = {});
    ~Map3DLoader() override;

    /// The file last asked for exists. If not, no progress is reported.
    bool fileExist = false;
    /// The scales that the filter is heading for, in pixels.
    double xDisplace = 0;
    double yDisplace = 0;

    /// Either forgets the map loaded before.
    void loadMapLevelNu(int levelNu);
    void loadFile(const std::filesystem::path& file);

    /// A new texture of the map, as large as the picture is in `holder`. Null while there is no map. All of them share
    /// the map's pixels, which leave memory once they are drawn.
    Ref<Texture> getMapTexture(const Node* holder) const;
    /// Puts the filter on the node and starts the input. With a null texture, only the two targets move.
    void addDisplacement(Texture* mapTex, Node* target);

    void start3D();
    /// The filter stays on its node, as it is.
    void stop3D();
    /// Pauses the accelerometer until the next start.
    void pause();
    /// Frees the map.
    void clean();

private:
    void onHover(TouchEvent& event);
    void onTilt(double dx, double dy);
    void easeFilter();

    Callback<double> onProgress;
    bool mouseInputMode;
    bool debugMode;
    int wid;
    int hei;
    Weak<Node> container;
    /// At its own size.
    Ref<Texture> map_;
    Ref<DisplacementMapFilter> filter_;
    bool running_ = false;
    /// These own the load under way, and the listeners between a start and a stop.
    Owner loading_;
    Owner input_;
};

} // namespace game::utils
