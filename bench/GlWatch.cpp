/*
 * Stands between the program and the real GL: the linker turns a call of glClear into
 * __wrap_glClear, which reaches the driver through __real_glClear. The time spent there is added
 * to glWatch.inside, which others read before and after a piece of work to find GL's share of it.
 * While fillsPixels is false, draws, clears and swaps are dropped, but uploads still go through.
 */
#include "bench/GlWatch.hpp"

#include "bench/Timing.hpp"

#include <GLES3/gl3.h>
#include <SDL_video.h>

using bench::glWatch;

namespace {

// Any result of the function is lost, so this suits only calls that return nothing.
void timed(auto* function, auto... arguments) {
    glWatch.inside += bench::processorMilliseconds([&] { function(arguments...); });
}

} // namespace

// Each of these is named in CMakeLists.txt too.
#define WRAP(function, ...)                                                                                            \
    extern "C" decltype(function) __real_##function;                                                                   \
    extern "C" void __wrap_##function(__VA_ARGS__)

// A texture deleted while bound is freed by the driver when the unit is bound again, which may be megabytes.
WRAP(glBindTexture, GLenum target, GLuint texture) {
    timed(__real_glBindTexture, target, texture);
}

WRAP(glBufferData, GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    // Taken before the upload, so its cost is not included. This is a reading of the thread's
    // clock and no duration: compare it only with readings of that clock on the same thread.
    if (!glWatch.handedOver)
        glWatch.handedOver = bench::milliseconds(CLOCK_THREAD_CPUTIME_ID);
    timed(__real_glBufferData, target, size, data, usage);
}

WRAP(glDrawElements, GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (glWatch.fillsPixels)
        timed(__real_glDrawElements, mode, count, type, indices);
}

WRAP(glClear, GLbitfield mask) {
    if (glWatch.fillsPixels) {
        // A clear counts in both sums: if inside goes from 5 to 7, clearing grows by 2.
        const double before = glWatch.inside;
        timed(__real_glClear, mask);
        glWatch.clearing += glWatch.inside - before;
    }
}

WRAP(SDL_GL_SwapWindow, SDL_Window* window) {
    if (glWatch.fillsPixels)
        timed(__real_SDL_GL_SwapWindow, window);
}

WRAP(glFinish) {
    // Passed on whatever fillsPixels says, since uploads may still be under way.
    timed(__real_glFinish);
}

WRAP(glTexImage2D, GLenum target, GLint level, GLint storedAs, GLsizei width, GLsizei height, GLint border,
     GLenum format, GLenum type, const void* pixels) {
    timed(__real_glTexImage2D, target, level, storedAs, width, height, border, format, type, pixels);
}

WRAP(glTexStorage2D, GLenum target, GLsizei levels, GLenum storedAs, GLsizei width, GLsizei height) {
    timed(__real_glTexStorage2D, target, levels, storedAs, width, height);
}

WRAP(glTexSubImage2D, GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
     GLenum type, const void* pixels) {
    timed(__real_glTexSubImage2D, target, level, x, y, width, height, format, type, pixels);
}

WRAP(glGenerateMipmap, GLenum target) {
    timed(__real_glGenerateMipmap, target);
}

WRAP(glDeleteTextures, GLsizei count, const GLuint* textures) {
    timed(__real_glDeleteTextures, count, textures);
}

WRAP(glBindFramebuffer, GLenum target, GLuint framebuffer) {
    timed(__real_glBindFramebuffer, target, framebuffer);
}

WRAP(glCompileShader, GLuint shader) {
    timed(__real_glCompileShader, shader);
}

WRAP(glLinkProgram, GLuint program) {
    timed(__real_glLinkProgram, program);
}
