#pragma once

#include <string>

struct SDL_Window;

namespace runtime::host {

/// A window with a current OpenGL ES 3 context.
class Display {
public:
    enum Kind {
        /// On the user's screen, shrunk to fit it.
        Visible,
        /// Of exactly the size asked for, and in no need of a window system.
        Hidden
    };

    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Throws `core::FatalError` when there is no screen or no such context.
    Display(Kind kind, int width, int height);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// In the units of mouse positions, and in pixels.
    Size windowSize() const;
    Size framebufferSize() const;

    /// A visible window appears only now.
    void show(const std::string& title);
    void present();

private:
    void open(Kind kind, Size size);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// Whether nothing shows what is drawn: no window system, or none asked for.
    bool unseen_ = false;
};

} // namespace runtime::host
