// Preloaded into a program, this prints the line "frame" whenever the program has shown one.

#include <SDL_video.h>
#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    std::puts("frame");
    std::fflush(stdout);
}
