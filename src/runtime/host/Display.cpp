/*
 * Opens an OpenGL ES 3 context on an SDL window, either on the user's screen or on a driver that
 * needs none. The constructor starts the video subsystem, then creates the window and the context;
 * when a step fails, it releases what was opened and throws. The window stays hidden until `show`,
 * and `present` ends a drawn frame.
 */
#include "runtime/host/Display.hpp"

#include "runtime/core/Errors.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace runtime::host {
namespace {

// The SDL error is read here, before the clean-up calls SDL again and can replace it.
[[noreturn]] void fail(const std::string& what) {
    throw core::FatalError(what + ": " + SDL_GetError());
}

void startVideo(Display::Kind kind) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Display::Hidden) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override outranks a driver named in the environment. The reset below lets a later
        // display choose its own.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        fail("cannot open the screen");

    // Where it finds no screen, SDL falls back to one that nobody can see.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // After the reset a hint can only come from the environment, so whoever names the offscreen
    // driver there still gets it.
    if (kind == Display::Visible && unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The constructor's `try` has not begun yet, so nothing else would undo the start.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw core::FatalError("there is no screen to open a window on (is DISPLAY set?)");
    }
}

// One factor shrinks both sides and never enlarges: 768 by 1024 on a usable 1920 by 1080 gives
// 993.6 / 1024, about 0.97, so 745 by 993.
Display::Size fittedToScreen(Display::Size size) {
    constexpr double share = 0.92; // leaves room for the title bar
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return size;
    const double scale = std::min({1.0, share * screen.w / size.width, share * screen.h / size.height});
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

} // namespace

Display::Display(Kind kind, int width, int height) {
    startVideo(kind);
    try {
        open(kind, kind == Visible ? fittedToScreen({width, height}) : Size{width, height});
    } catch (...) {
        // A constructor that throws gets no destructor call. Members that are still null tell
        // `close` what was never opened.
        close();
        throw;
    }
}

Display::~Display() {
    close();
}

void Display::open(Kind kind, Size size) {
    // SDL picks the pixel format together with the window, so the attributes must be set before
    // it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = kind == Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
    if (!window_)
        fail("cannot open a window for OpenGL ES 3");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        fail("cannot start OpenGL ES 3");
    if (kind == Visible)
        SDL_GL_SetSwapInterval(1);
    // A visible display is unseen too when the environment names that driver.
    unseen_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void Display::close() {
    // The context goes before its window, and the quit balances the init in `startVideo`.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Size Display::windowSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

Display::Size Display::framebufferSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Display::show(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
    SDL_ShowWindow(window_);
}

void Display::present() {
    SDL_GL_SwapWindow(window_);
    // Swapping an unseen surface does nothing, not even hand the frame over. A software driver would then keep the
    // commands of every frame since the last one that something else happened to finish.
    if (unseen_)
        glFinish();
}

} // namespace runtime::host
