// The floor for launch time and memory: opens the game's window, draws one picture, and waits to be ended.
// usage: empty-program PICTURE DEVICE visible|hidden

#include "bench/BareGl.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/host/Display.hpp"
#include "runtime/host/Options.hpp"

#include <unistd.h>

#include <csignal>

int main(int argc, char** argv) {
    using namespace runtime;
    if (argc != 4)
        return EXIT_FAILURE;
    const host::Device device = host::Device::named(argv[2]);
    const bool visible = std::string_view(argv[3]) == "visible";
    host::Display display(visible ? host::Display::Visible : host::Display::Hidden, device.width, device.height);
    if (visible)
        display.show("Empty");
    std::signal(SIGTERM, SIG_DFL); // SDL has made an event of it, which nothing here reads

    bench::makeProgram(1, 1);
    bench::makeTexture(assets::decodePicture(core::readFile(argv[1])));
    constexpr float corners[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners);
    glVertexAttrib4f(1, 1, 1, 1, 1);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
    display.present();
    pause();
}
