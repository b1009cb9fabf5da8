/*
 * Runs an application in steps of one frame, feeds it input and records what it logs, plays and
 * fails to find. Input goes straight to the services, while waits, taps and drags let time pass by
 * calling `frame`. The hidden display and the renderer are made at the first drawing. Drawing
 * settles the stage, so changes are counted before it.
 */
#include "runtime/host/Harness.hpp"

#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Application.hpp"
#include "runtime/host/Display.hpp"
#include "runtime/input/Accelerometer.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/input/TouchProcessor.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tweener.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/render/Renderer.hpp"
#include "runtime/render/Texture.hpp"

#include <fstream>

namespace runtime::host {
namespace {

// Used when the options name no seed.
constexpr std::uint64_t defaultSeed = 1;
// Shared by `tap` and `drag`, so a finger held down meanwhile is best given another id.
constexpr int tapFinger = 0;

double frameSeconds() {
    return 1 / core::Lifecycle::current().frameRate();
}

input::TouchProcessor& touches() {
    return input::TouchProcessor::current();
}

} // namespace

Harness::Harness(const Options& options) {
    const auto record = [this](std::string_view line) { log_.emplace_back(line); };
    // The trace listener goes in with the surroundings, so that lines from the start of the
    // services are recorded too.
    application_ = std::make_unique<Application>(
        options, Application::Surroundings{.seed = defaultSeed, .date = startDate, .onTrace = record});
    core::Diagnostics::current().assetMissing.connect(
        {&owner_, [this](std::string_view name) { missingAssets_.emplace(name); }});
    audio::Mixer::current().started.connect({&owner_, [this](const std::string& name) { sounds_.push_back(name); }});
    setOnline(true);
}

// Defined here, where the member types are complete. Members go in reverse order: the application
// before the renderer that drew it, and the renderer while its context still exists.
Harness::~Harness() = default;

void Harness::frame() {
    if (exited())
        return;
    // Finished work is delivered inside `advance`, so waiting first makes a load arrive in the
    // same frame on every run.
    core::Workers::current().wait();
    // Without the sleep, virtual seconds would race past while a transfer needs real ones.
    if (net::Network::current().busy())
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds()));
    application_->advance(frameSeconds());
    countChange();
}

void Harness::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before the first frame and again after the last, so one that already
// holds costs no frame.
bool Harness::waitUntil(const std::function<bool()>& condition, double seconds) {
    const core::Clock& clock = core::Clock::current();
    const double end = clock.elapsed() + seconds;
    while (!condition()) {
        // Half a frame of tolerance rounds to the nearest frame: at 60 a second, 0.1 seconds runs
        // a sixth frame at 0.083 and stops at 0.1, whatever the rounding errors. An exited
        // application must stop the loop, since its clock no longer moves.
        if (exited() || clock.elapsed() + frameSeconds() / 2 > end)
            return false;
        frame();
    }
    return true;
}

void Harness::skip(double seconds) {
    core::Clock& clock = core::Clock::current();
    // The date counts milliseconds, so 90 seconds add 90000.
    clock.setDate(clock.date() + std::llround(seconds * 1000));
}

void Harness::tap(core::Point position) {
    down(tapFinger, position);
    frame();
    up(tapFinger);
    frame();
}

void Harness::down(int id, core::Point position) {
    // Suspending has cancelled the touches, and no new one begins before `resume`.
    if (!core::Lifecycle::current().suspended())
        touches().down(id, position);
}

void Harness::move(int id, core::Point position) {
    touches().move(id, position);
}

void Harness::up(int id) {
    touches().up(id);
}

void Harness::drag(core::Point from, core::Point to, double seconds) {
    // At 60 frames a second, 0.1 seconds makes 6 steps, and a drag from 0 to 60 moves by 10 in
    // each. Even zero seconds gives one step, so the finger still arrives.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds())));
    down(tapFinger, from);
    for (int step = 1; step <= steps; ++step) {
        // The frame comes before the move, so the application first sees the finger at rest where
        // it came down.
        frame();
        const double part = 1.0 * step / steps;
        move(tapFinger, {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
    up(tapFinger);
    frame();
}

void Harness::hover(core::Point position) {
    touches().hover(position);
}

void Harness::wheel(core::Point position, double delta) {
    touches().wheel(position, delta);
}

void Harness::tilt(double x, double y) {
    input::Accelerometer::current().feedTilt(x, y);
}

void Harness::back() {
    if (!core::Lifecycle::current().suspended())
        input::Keyboard::current().press(input::key::back);
}

void Harness::type(std::string_view text) {
    input::Keyboard::current().textTyped.emit(text);
}

void Harness::suspend() {
    application_->setSuspended(true);
}

void Harness::resume() {
    application_->setSuspended(false);
}

void Harness::setOnline(bool online) {
    net::Network::current().pretend(online);
}

void Harness::close() {
    // Suspending first cancels the touches and flushes the stores; after the exit, `frame` returns
    // at once.
    suspend();
    core::Lifecycle::current().exit();
}

bool Harness::exited() const {
    return core::Lifecycle::current().exiting();
}

std::vector<ListedNode> Harness::tree() const {
    return listTree(display::Stage::current());
}

Harness::Stats Harness::stats() const {
    // The values follow the order of the fields in `Stats`. Several are plain ints, so a swapped
    // pair would still compile.
    return {display::Node::aliveCount(),
            core::Listener::activeCount(),
            motion::Tweener::current().count() + motion::scheduler().count(),
            motion::Timers::current().count(),
            render::Texture::totalBytes(),
            framesChanged_,
            core::Diagnostics::current().uncaughtErrorCount(),
            {missingAssets_.begin(), missingAssets_.end()}};
}

core::Bitmap Harness::capture() {
    countChange();
    return renderer().capture(display::Stage::current());
}

void Harness::shot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out write errors before the test, which also catches a file that did not
    // open.
    if (!(stream << assets::encodePng(capture()) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

int Harness::drawCalls() {
    countChange();
    display::Stage& stage = display::Stage::current();
    renderer().draw(stage, {0, 0, stage.stageWidth(), stage.stageHeight()});
    // On an unseen display this finishes the commands, which would otherwise pile up over repeated
    // calls.
    display_->present();
    return renderer().drawCalls();
}

render::Renderer& Harness::renderer() {
    const display::Stage& stage = display::Stage::current();
    // The renderer needs a current context, so the display comes first. It keeps the stage size of
    // the first call.
    if (!display_)
        display_ = std::make_unique<Display>(Display::Hidden, stage.stageWidth(), stage.stageHeight());
    if (!renderer_)
        renderer_ = std::make_unique<render::Renderer>();
    return *renderer_;
}

void Harness::countChange() {
    display::Stage& stage = display::Stage::current();
    // A change made while suspended stays unsettled and counts once after `resume`. Settling keeps
    // a capture straight after a frame from counting the same change again.
    if (stage.changed() && !core::Lifecycle::current().suspended()) {
        ++framesChanged_;
        stage.settle();
    }
}

} // namespace runtime::host
