#include "runtime/host/Application.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Extensions.hpp"
#include "runtime/host/Installation.hpp"
#include "runtime/host/Options.hpp"
#include "runtime/host/System.hpp"
#include "runtime/input/Accelerometer.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/input/TouchProcessor.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tweener.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/Stores.hpp"
#include "runtime/text/Fonts.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace runtime::host {
namespace {

/// After a stall, frame time moves no further than this, so that nothing on the screen leaps.
constexpr double longestFrame = 0.25;

/// The diagnostics, heard from before any other service has something to say.
struct HeardDiagnostics : core::Diagnostics, core::Owner {
    explicit HeardDiagnostics(const std::function<void(std::string_view)>& onTrace) {
        if (onTrace)
            traced.connect({this, onTrace});
    }
};

/// Destroys the objects that the members after it have let go of, while the members before it still stand.
struct Sweep {
    ~Sweep() { core::Object::collect(); }
};

/// Left to itself, the C library keeps the room of every decoded picture in the heap of the worker that decoded it.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

std::filesystem::path shipped(const char* name) {
    return core::Folders::current().package / name;
}

} // namespace

/// Each service may use those above it.
struct Application::Services {
    Services(const Options& options, const Surroundings& surroundings)
        : diagnostics(surroundings.onTrace), random(options.seed.value_or(surroundings.seed)), installation(options),
          mixer(surroundings.sound), accelerometer(options.device.system == core::Capabilities::System::Desktop),
          stage(core::make<display::Stage>(options.device.width, options.device.height)) {
        clock.setDate(surroundings.date);
    }

    HeardDiagnostics diagnostics;
    core::Clock clock;
    core::Random random;
    core::Lifecycle lifecycle;
    Installation installation;
    storage::Stores stores;
    audio::Mixer mixer;
    core::Workers workers;
    net::Network network;
    System system;
    motion::Timers timers;
    motion::Tweener tweener;
    motion::MainScheduler scheduler;
    input::Keyboard keyboard;
    input::Accelerometer accelerometer;
    input::TouchProcessor touches;
    text::Fonts fonts{shipped("fonts"), shipped("hyphenation/hyph_en_US.dic")};
    Sweep sweep;
    Extensions extensions;
    core::Ref<display::Stage> stage;
};

Application::Application(const Options& options, const Surroundings& surroundings)
    : services_(std::make_unique<Services>(options, surroundings)) {
    giveLargeBlocksBack();
}

Application::~Application() {
    // The tree leaves first, while the entry object on the native layer still holds what its screens use.
    services_->stage->removeChildren();
    core::Object::collect();
    services_->stage->nativeLayer().removeChildren();
    core::Object::collect();
}

void Application::advance(double seconds) {
    Services& services = *services_;
    services.clock.advance(seconds);
    services.workers.deliver();
    services.network.update();
    services.extensions.deliver();
    services.mixer.update();
    services.timers.fireDue();
    if (services.lifecycle.suspended())
        services.tweener.advanceWithoutFrame(seconds);
    else
        runFrame(std::min(seconds, longestFrame));
    core::Object::collect();
}

void Application::runFrame(double seconds) {
    Services& services = *services_;
    services.lifecycle.nativeFrame.emit();
    services.tweener.advanceFrame(seconds);
    if (services.lifecycle.frameLoopRunning()) {
        services.stage->advanceFrame(seconds);
        services.scheduler.advanceTime(seconds);
    }
}

void Application::setSuspended(bool suspended) {
    if (suspended)
        services_->touches.cancelAll();
    services_->lifecycle.setSuspended(suspended);
    // What a full or locked disk refused may go now, before the system ends a process that it has sent away.
    if (suspended)
        services_->stores.flush();
}

} // namespace runtime::host
