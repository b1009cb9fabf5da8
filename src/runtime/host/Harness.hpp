#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/host/Options.hpp"
#include "runtime/host/TreeListing.hpp"

#include <functional>
#include <set>

namespace runtime::render {
class Renderer;
}

namespace runtime::host {

class Application;
class Display;

/// An application on a virtual clock with no window and no sound. The same seed and input give the same run. It
/// starts online without asking the network, finishes local loads before each frame, and draws only when asked.
/// Positions are stage pixels.
class Harness {
public:
    /// Noon UTC on Monday, 2 June 2025.
    static constexpr std::int64_t startDate = 1748865600000;

    struct Stats {
        int nodes;
        int listeners;
        /// Tweens, timelines and what the frame scheduler runs.
        int tweens;
        int timers;
        std::size_t textureBytes;
        int framesChanged;
        int uncaughtErrors;
        std::vector<std::string> missingAssets;
    };

    /// The stage is empty: the caller puts the entry object on it.
    explicit Harness(const Options& options);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    /// While a transfer is running, a frame takes real time too.
    virtual void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds. False when it still doesn't after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the date alone.
    void skip(double seconds);

    /// A tap takes two frames; no other input takes any time.
    void tap(core::Point position);
    virtual void down(int id, core::Point position);
    virtual void move(int id, core::Point position);
    virtual void up(int id);
    /// One finger that comes down, travels at an even pace and leaves.
    void drag(core::Point from, core::Point to, double seconds);
    void hover(core::Point position);
    void wheel(core::Point position, double delta);
    void tilt(double x, double y);
    void back();
    void type(std::string_view text);

    void suspend();
    void resume();
    void setOnline(bool online);
    /// What closing the window does before the application is destroyed.
    void close();
    /// The application has asked to end. Frames then do nothing.
    bool exited() const;

    std::vector<ListedNode> tree() const;
    /// These two give what has come since the last time.
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    Stats stats() const;

    core::Bitmap capture();
    /// Writes a PNG of the stage.
    void shot(const std::filesystem::path& file);
    /// Draws the stage as a window would, and counts.
    int drawCalls();

private:
    render::Renderer& renderer();
    void countChange();

    std::vector<std::string> log_;
    std::vector<std::string> sounds_;
    std::set<std::string> missingAssets_;
    int framesChanged_ = 0;
    core::Owner owner_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<Application> application_;
};

} // namespace runtime::host
