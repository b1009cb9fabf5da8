/*
 * Shifts a picture by a depth map so that it seems to have depth as the pointer or the device
 * moves. loadFile decodes and doubles the map on a worker and reports through onProgress;
 * getMapTexture then hands it out, and addDisplacement puts a filter on a node and calls start3D.
 * Touches or tilt only set the target in xDisplace and yDisplace, and easeFilter moves the filter
 * towards it frame by frame.
 */
#include "game/utils/Map3DLoader.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/utils/AcceleratorWrapper.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/display/DisplacementMapFilter.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/render/Texture.hpp"

#include <algorithm>

namespace game::utils {

namespace {

/// How input becomes displacement, in pixels: at the screen's edge, for a tilt of 1 g, and at most for any tilt.
struct Response {
    double pointerReach;
    double tiltFactor;
    double tiltLimit;
};
constexpr Response normalResponse{30, 250, 60};
constexpr Response developerResponse{300, 500, 150};

constexpr double initialScale = 2;
/// The easing never arrives, and each step of it has the picture drawn again.
constexpr double unseenStep = 1e-4;

/// The picture at twice its size, smoothed and opaque.
Bitmap doubled(const Bitmap& source) {
    Bitmap result(source.width * 2, source.height * 2);
    // A new pixel lies a quarter of the way from its own source pixel to a neighbour.
    const auto neighbour = [](int at, int size) { return std::clamp(at / 2 + (at % 2 ? 1 : -1), 0, size - 1); };
    for (int y = 0; y < result.height; ++y) {
        const int otherY = neighbour(y, source.height);
        for (int x = 0; x < result.width; ++x) {
            // At x = 3 the own pixel is 1 and the neighbour 2; at x = 0 the neighbour -1 is
            // clamped to 0, the pixel itself.
            const int otherX = neighbour(x, source.width);
            std::uint8_t* pixel = result.at(x, y);
            // The weights 9, 3, 3 and 1 add up to 16, and the added 8 rounds to the nearest whole
            // number.
            for (int c = 0; c < 3; ++c)
                pixel[c] = (9 * source.at(x / 2, y / 2)[c] + 3 * source.at(otherX, y / 2)[c] +
                            3 * source.at(x / 2, otherY)[c] + source.at(otherX, otherY)[c] + 8) /
                           16;
            pixel[3] = 0xFF;
        }
    }
    return result;
}

bool isFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

} // namespace

Map3DLoader::Map3DLoader(Callback<double> reportProgress)
    : onProgress(std::move(reportProgress)), mouseInputMode(AcceleratorWrapper::getInstance()->muted),
      debugMode(Root::inst->debugMode), wid(Engine::inst->wid), hei(Engine::inst->hei) {}

Map3DLoader::~Map3DLoader() = default;

void Map3DLoader::loadMapLevelNu(int levelNu) {
    const std::filesystem::path& set = Engine::inst->gameFolder;
    const auto preferred = set / bundles::SetFiles::otherDepthMap(levelNu);
    loadFile(isFile(preferred) ? preferred : set / bundles::SetFiles::depthMap(levelNu));
}

void Map3DLoader::loadFile(const std::filesystem::path& file) {
    clean();
    fileExist = isFile(file);
    // onProgress is not called on this path; fileExist tells the caller that nothing will come.
    if (!fileExist)
        return;

    const auto loaded = std::make_shared<Bitmap>();
    // The worker touches only the shared bitmap, never this object, and the shared pointer keeps
    // the bitmap alive for the completion. A failed decode leaves it empty, so map_ stays null,
    // yet onProgress still gets 1.
    Workers::current().run([loaded, file] { *loaded = doubled(runtime::assets::decodePicture(readFile(file))); },
                           {&loading_, [this, loaded, file](const std::string& failure) {
                                if (!failure.empty())
                                    log("Map3DLoader | cannot load " + file.string(), failure);
                                if (!loaded->empty())
                                    map_ = make<Texture>(std::move(*loaded));
                                onProgress(1);
                            }});
}

Ref<Texture> Map3DLoader::getMapTexture(const Node* holder) const {
    if (!map_)
        return nullptr;
    // The whole map at the inverse of the holder's scale: 0.5 gives 2. The holder's scale must not
    // be 0.
    return make<Texture>(map_.get(), Rect(0, 0, map_->width(), map_->height()), std::nullopt, 1 / holder->scale());
}

void Map3DLoader::addDisplacement(Texture* mapTex, Node* target) {
    container = target;
    filter_ = nullptr;
    if (mapTex)
        filter_ = make<DisplacementMapFilter>(mapTex, initialScale, initialScale);
    container->setFilter(filter_);
    start3D();
}

void Map3DLoader::start3D() {
    if (!container)
        return;
    // Dropping the earlier listeners first keeps a second call from handling each event twice.
    input_.endOwned();
    running_ = true;
    if (mouseInputMode)
        listenForTouches(container, {&input_, [this](TouchEvent& event) { onHover(event); }});
    else
        AcceleratorWrapper::getInstance()->start({&input_, [this](double dx, double dy) { onTilt(dx, dy); }});
    container->on(Event::enterFrame, {&input_, [this] { easeFilter(); }});
}

void Map3DLoader::stop3D() {
    input_.endOwned();
    if (std::exchange(running_, false))
        AcceleratorWrapper::getInstance()->stop();
}

void Map3DLoader::pause() {
    AcceleratorWrapper::getInstance()->pause();
}

void Map3DLoader::clean() {
    // Ends the load under way before map_ is cleared, so that its completion cannot put an old
    // picture back.
    loading_.endOwned();
    map_ = nullptr;
}

void Map3DLoader::onHover(TouchEvent& event) {
    const Touch* touch = event.getTouch(container->parent(), TouchPhase::Hover);
    if (!touch)
        return;
    const double reach = (debugMode ? developerResponse : normalResponse).pointerReach;
    // Maps 0 to wid onto -reach to reach. With reach 30 and wid 1000, x = 750 gives -30 + 45 = 15,
    // and the middle gives 0.
    xDisplace = -reach + touch->position.x / wid * 2 * reach;
    yDisplace = -reach + touch->position.y / hei * 2 * reach;
}

void Map3DLoader::onTilt(double dx, double dy) {
    const Response& response = debugMode ? developerResponse : normalResponse;
    // With normalResponse, 0.1 gives 25, while 0.5 would give 125 and is held at 60.
    xDisplace = std::clamp(dx * response.tiltFactor, -response.tiltLimit, response.tiltLimit);
    yDisplace = std::clamp(dy * response.tiltFactor, -response.tiltLimit, response.tiltLimit);
}

void Map3DLoader::easeFilter() {
    if (!filter_ || xDisplace == 0 || yDisplace == 0)
        return;
    const Point scale{filter_->scaleX(), filter_->scaleY()};
    // The filter's own scale is the current position, and each frame covers the same fraction of
    // what is left, so the movement slows down near the target.
    const Point step = (Point{xDisplace, yDisplace} - scale) * (1 / ROTATION_EASING_DISP);
    if (step.length() > unseenStep)
        filter_->setScale(scale.x + step.x, scale.y + step.y);
}

} // namespace game::utils
