#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/host/Display.hpp"
#include "runtime/host/NetworkWatch.hpp"
#include "runtime/render/Renderer.hpp"

#include <optional>

union SDL_Event;

namespace runtime::host {

class Application;
class WindowInput;
struct Options;

/// An application in a window, in real time. The window scales the device's pixels to fit; minimising it suspends.
class WindowHost : public core::Owner {
public:
    /// The stage is empty: the caller puts the entry object on it. Throws `core::FatalError`.
    explicit WindowHost(const Options& options);
    ~WindowHost();

    /// Until the window is closed or the application asks to end.
    void run();

private:
    /// Whether there were any.
    bool handleEvents();
    void handleWindowEvent(int kind);
    void draw();
    void copyStageToClipboard();

    std::optional<Display> display_;
    std::optional<render::Renderer> renderer_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<WindowInput> input_;
    NetworkWatch networkWatch_;
};

} // namespace runtime::host
