/*
 * Runs an application in an SDL window in real time. Each pass of the loop handles the waiting
 * events, advances the application by the time that has really passed, draws if the stage has
 * changed, and then sleeps. Normally it sleeps until the next frame is due; after a second without
 * drawing or events it dozes for longer, until an event arrives or something is due. Window and
 * background events suspend and resume the application, and a suspended one gets no input and is
 * not drawn.
 */
#include "runtime/host/WindowHost.hpp"

#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Console.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Application.hpp"
#include "runtime/host/Options.hpp"
#include "runtime/host/System.hpp"
#include "runtime/host/WindowInput.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tweener.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/Files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace runtime::host {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A still application is woken by input and by what is due. It looks after loads, transfers and sounds at this pace.
constexpr double longestDoze = 0.2;
constexpr Seconds stillBeforeDozing{1};

/// 0 when the next frame is needed on time.
int millisecondsToDoze() {
    const core::Lifecycle& lifecycle = core::Lifecycle::current();
    double seconds = std::min(longestDoze, motion::Timers::current().nextDue().value_or(longestDoze));
    if (!lifecycle.suspended())
        seconds = std::min({seconds, motion::Tweener::current().nextDue().value_or(longestDoze),
                            motion::scheduler().nextDue().value_or(longestDoze)});
    return seconds > 1 / lifecycle.frameRate() ? static_cast<int>(seconds * 1000) : 0;
}

/// The system's libraries complain at length about each screen and sound device that they try in vain.
class SilencedErrorStream {
public:
    SilencedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same descriptor a second time.
    SilencedErrorStream(const SilencedErrorStream&) = delete;
    SilencedErrorStream& operator=(const SilencedErrorStream&) = delete;
    ~SilencedErrorStream() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    // This initializer runs before the constructor's body, so it duplicates the real error stream
    // before dup2 replaces it.
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Milliseconds since 1970 by the wall clock, not a day. It can jump when the system's time is set,
// so elapsed time is measured with Steady instead.
std::int64_t today() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void print(std::string_view line) {
    core::writeLine(stdout, line);
}

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        core::trace("WindowHost | nothing opens " + url);
}

/// The largest area of the stage's shape in the middle of the window.
core::Rect stageAreaIn(Display::Size window) {
    // A stage of 480 by 800 in a window of 800 by 600 has the scale min(1.67, 0.75) = 0.75. That
    // makes an area of 360 by 600 at x 220, y 0. Width and height are at least 1, so WindowInput
    // can divide by the width.
    const display::Stage& stage = display::Stage::current();
    const double scale = std::min(1.0 * window.width / stage.stageWidth(), 1.0 * window.height / stage.stageHeight());
    const double width = std::max(1.0, std::round(stage.stageWidth() * scale));
    const double height = std::max(1.0, std::round(stage.stageHeight() * scale));
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

} // namespace

WindowHost::WindowHost(const Options& options) {
    // Restored when the constructor ends, also by an exception, so the caller can still report a
    // FatalError on the error stream.
    const SilencedErrorStream quiet;
    display_.emplace(Display::Visible, options.device.width, options.device.height);
    renderer_.emplace();
    application_ = std::make_unique<Application>(
        options, Application::Surroundings{std::random_device()(), today(), audio::Mixer::Output::Device, print});
    display_->show(core::Capabilities::current().applicationName);
    input_ = std::make_unique<WindowInput>();
    System::current().urlOpened.connect({this, &openUrl});
    System::current().copyStageToClipboard.connect({this, &WindowHost::copyStageToClipboard});
}

// Defined here because the header only declares Application and WindowInput, and unique_ptr needs
// the full types to delete them. Members go in reverse order: the input and the application before
// the renderer, and the display after it.
WindowHost::~WindowHost() = default;

void WindowHost::run() {
    const core::Lifecycle& lifecycle = core::Lifecycle::current();
    Steady::time_point last = Steady::now();
    Steady::time_point lastBusy = last;
    Steady::time_point due = last;
    // Passes on the time since the previous call, whichever place in the loop made it. Input is
    // updated first, so the application sees this frame's tilt.
    const auto advance = [&] {
        const Steady::time_point now = Steady::now();
        const double seconds = Seconds(now - std::exchange(last, now)).count();
        input_->update(seconds);
        application_->advance(seconds);
        core::Clock::current().setDate(today());
    };
    while (!lifecycle.exiting()) {
        const bool hadEvents = handleEvents();
        advance();
        const bool draws = !lifecycle.suspended() && display::Stage::current().changed();
        if (draws)
            draw();
        if (draws || hadEvents)
            lastBusy = last;

        // Counts on from the previous due time, so small delays do not add up. After a frame that
        // took too long, due becomes the present, and the missed frames are not made up in a
        // burst.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(Seconds(1 / lifecycle.frameRate())),
                       Steady::now());
        const int doze = last - lastBusy > stillBeforeDozing ? millisecondsToDoze() : 0;
        if (doze == 0)
            std::this_thread::sleep_until(due);
        else if (SDL_WaitEventTimeout(nullptr, doze) != 0)
            advance(); // so that what the event starts does not begin in the past
    }
    application_->setSuspended(true);
}

bool WindowHost::handleEvents() {
    const Display::Size window = display_->windowSize();
    // Set before the events are read, since their positions are converted with it. These are
    // window units; draw works in framebuffer pixels, which can differ on a dense screen.
    input_->setLayout({1.0 * window.width, 1.0 * window.height}, stageAreaIn(window));
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true) {
        if (event.type == SDL_QUIT)
            core::Lifecycle::current().exit();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window.event);
        else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND)
            application_->setSuspended(event.type == SDL_APP_WILLENTERBACKGROUND);
        else if (!core::Lifecycle::current().suspended())
            input_->handle(event);
    }
    // One call empties the socket, so a burst of address changes gives a single signal. A change
    // does not end a doze, so it may be noticed up to longestDoze late.
    if (networkWatch_.changed())
        net::Network::current().changed.emit();
    return any;
}

void WindowHost::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN)
        application_->setSuspended(true);
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
        application_->setSuspended(false);
    // The loop draws only when the stage has changed, so without this a resized or uncovered
    // window would not be painted again.
    display::Stage::current().requestRedraw();
}

void WindowHost::draw() {
    // The area already has whole numbers, so the casts below cut nothing off.
    const core::Rect area = stageAreaIn(display_->framebufferSize());
    renderer_->draw(display::Stage::current(), {static_cast<int>(area.x), static_cast<int>(area.y),
                                                static_cast<int>(area.width), static_cast<int>(area.height)});
    display_->present();
}

// SDL's clipboard holds only text, so it gets the path of the picture.
void WindowHost::copyStageToClipboard() {
    display::Stage& stage = display::Stage::current();
    const std::filesystem::path file = core::Folders::current().documents / "stage.png";
    storage::writeAtomically(file, assets::encodePng(renderer_->capture(stage)));
    stage.requestRedraw();
    SDL_SetClipboardText(file.c_str());
}

} // namespace runtime::host
