/*
 * Moves clips between memory and sound files by running outside programs. Both writers spill the
 * samples to a raw scratch file through writeRaw and name it to their encoder. readClip goes the
 * other way: the converter leaves raw floats, which are copied straight into frames.
 */
#include "art/sound/signal/SoundFiles.hpp"

#include "art/bake/Files.hpp"
#include "art/bake/Process.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace art::sound {

namespace fs = std::filesystem;

namespace {

/// Writes 44.1 kHz, stereo, 16 bits, little-endian: what both encoders take raw input to be.
fs::path writeRaw(const Clip& clip, const bake::Oven& oven) {
    std::string bytes;
    for (const Frame& frame : clip.frames) {
        for (const float sample : {frame.left, frame.right}) {
            // Full scale is 32767 either way. Without the clamp, 1.1 would become 36044, which
            // wraps to a negative number in 16 bits.
            const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
            bytes.push_back(static_cast<char>(value));
            bytes.push_back(static_cast<char>(value >> 8));
        }
    }
    fs::path file = oven.scratch("encoding.raw");
    bake::writeFile(file, bytes);
    return file;
}

} // namespace

void writeOgg(const Clip& clip, const bake::Oven& oven, const fs::path& output) {
    // writeRaw runs while this list is built, so the raw file is complete before the encoder
    // starts. The fixed serial number replaces a random one, which would differ on every run.
    bake::runProgram({oggEncoder.probe, "--quiet", "--raw", "--quality", "5", "--serial", "1", "--output",
                      oven.output(output), writeRaw(clip, oven)});
}

void writeSpeechMp3(const Clip& clip, const bake::Oven& oven, const fs::path& output) {
    // Here -a mixes the two channels down to one.
    bake::runProgram({mp3Encoder.probe, "--quiet", "-r", "-a", "-b", "64", "--resample", "44.1", writeRaw(clip, oven),
                      oven.output(output)});
}

Clip readClip(const fs::path& file, const bake::Oven& oven, const std::vector<std::string>& effects) {
    const fs::path raw = oven.scratch("decoded.f32");
    std::vector<std::string> command = {converter.probe, "-R", file, "-c", "2", "-r", std::to_string(sampleRate), raw};
    // The converter expects effects after the output file.
    command.insert(command.end(), effects.begin(), effects.end());
    bake::runProgram(command);

    const std::string bytes = bake::readFile(raw);
    Clip clip;
    // The division drops a partial frame at the end. The copy relies on a Frame being two floats,
    // left then right.
    clip.frames.resize(bytes.size() / sizeof(Frame));
    std::memcpy(static_cast<void*>(clip.frames.data()), bytes.data(), clip.frames.size() * sizeof(Frame));
    return clip;
}

} // namespace art::sound
