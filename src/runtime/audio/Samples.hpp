#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace runtime::audio {

constexpr int sampleRate = 44100;
constexpr int bytesPerFrame = 4; // two channels of 16 bits

/// Stops the channels that play the samples, as `Mix_FreeChunk` does, and frees a large buffer of them on a worker.
void freeDecoded(Mix_Chunk* chunk);

/// The data behind a `Sound`: decoded samples, or a decoder with the file that it reads.
struct Samples {
    std::string file;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&freeDecoded)> decoded{nullptr, freeDecoded};
    double milliseconds = 0;
};

} // namespace runtime::audio
