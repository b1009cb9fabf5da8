#include "art/sound/signal/Reverb.hpp"

#include "art/sound/signal/Filter.hpp"

#include <array>
#include <cmath>

namespace art::sound {

namespace {

// Lengths in frames. They are primes, so that no two echoes keep falling together.
constexpr std::array diffuserLengths = {149, 211, 379, 557};
constexpr std::array wallLengths = {1049, 1277, 1499, 1741, 2003, 2297, 2609, 2971};

constexpr double diffusion = 0.62;
/// The share of the highest tones that a wall swallows.
constexpr double absorption = 0.3;
constexpr double lowestEchoHertz = 220;

class Delay {
public:
    explicit Delay(int length) : line_(length) {}

    double oldest() const { return line_[cursor_]; }

    void push(double value) {
        line_[cursor_] = value;
        if (++cursor_ == line_.size())
            cursor_ = 0;
    }

    /// Acts as an all-pass filter, which smears a click in time without colouring it.
    double diffuse(double input) {
        const double stored = input + diffusion * oldest();
        const double output = oldest() - diffusion * stored;
        push(stored);
        return output;
    }

private:
    std::vector<double> line_;
    std::size_t cursor_ = 0;
};

struct Wall {
    Delay delay;
    double feedback;
    double echo = 0;
};

/// A network of delays that all feed each other.
Clip echoesOf(Clip clip, double seconds) {
    std::vector<Delay> diffusers(diffuserLengths.begin(), diffuserLengths.end());
    std::vector<Wall> walls;
    walls.reserve(wallLengths.size());
    for (const int length : wallLengths)
        walls.push_back({Delay(length), gainOf(-60.0 * length / (seconds * sampleRate))});

    for (Frame& frame : clip.frames) {
        double input = (frame.left + frame.right) / 2;
        for (Delay& diffuser : diffusers)
            input = diffuser.diffuse(input);

        double sum = 0;
        for (Wall& wall : walls) {
            wall.echo = std::lerp(wall.delay.oldest() * wall.feedback, wall.echo, absorption);
            sum += wall.echo;
        }
        frame = {};
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const double sign = i & 2 ? -1 : 1;
            walls[i].delay.push(sign * input + walls[i].echo - 2 * sum / walls.size());
            (i & 1 ? frame.right : frame.left) += sign * walls[i].echo / 2;
        }
    }
    return clip;
}

} // namespace

Clip inRoom(Clip clip, const Room& room) {
    clip.frames.resize(clip.frames.size() + framesIn(room.seconds));
    clip.add(echoesOf(Filter::highPass(lowestEchoHertz)(clip), room.seconds), 0, room.level);
    return clip;
}

} // namespace art::sound
