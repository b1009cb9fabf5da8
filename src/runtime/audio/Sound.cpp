/*
 * Turns a sound file into shared data, either fully decoded samples or an open decoder that still
 * reads the compressed bytes. The constructor reads the file, checks how it begins, opens it as a
 * stream to learn its duration and then settles on one form. `load` runs that constructor on a
 * worker and hands the result to a callback.
 */
#include "runtime/audio/Sound.hpp"

#include "runtime/audio/Samples.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Workers.hpp"

namespace runtime::audio {
namespace {

constexpr std::size_t largestFile = 16 << 20;
constexpr double longestDecodedSeconds = 180;
constexpr double streamedFromSeconds = 30;

// Nothing is copied, so `bytes` must stay alive and unchanged for as long as the reader is in use.
SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The library would also take scores and tracker modules, which refer to other files.
bool looksLikeSampledSound(std::string_view bytes) {
    // An MP3 frame begins with eleven set bits: FF, then a byte whose top three bits are set, such
    // as FB.
    const bool mp3Frame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
    return mp3Frame || bytes.starts_with("ID3") || bytes.starts_with("OggS") || bytes.starts_with("RIFF");
}

/// SDL frees a thread's error text by itself only in threads that it has started.
struct SdlThreadData {
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

} // namespace

void freeDecoded(Mix_Chunk* chunk) {
    if (!chunk || !chunk->allocated || chunk->alen < core::Workers::freedAside || !core::Workers::exists())
        return Mix_FreeChunk(chunk);
    // Takes over the buffer before the flag is cleared, so that `Mix_FreeChunk` releases only the
    // chunk itself. The buffer goes to the worker last, when no chunk refers to it.
    std::unique_ptr<Uint8, decltype(&SDL_free)> buffer(chunk->abuf, SDL_free);
    chunk->allocated = 0; // the library leaves the buffer alone
    Mix_FreeChunk(chunk);
    core::Workers::discard(std::move(buffer));
}

Sound::Sound(const std::filesystem::path& file, Decoding decoding) : name_(file.stem()) {
    const auto samples = std::make_shared<Samples>();
    samples->file = core::readFile(file, largestFile);
    if (!looksLikeSampledSound(samples->file))
        throw std::runtime_error("not a sound file");

    thread_local const SdlThreadData threadData;
    static std::mutex decoders; // the library keeps them in unguarded globals
    // Held to the end of the constructor, so both ways of decoding are covered, while files are
    // still read in parallel.
    const std::lock_guard lock(decoders);
    samples->stream.reset(Mix_LoadMUS_RW(reader(samples->file), SDL_TRUE));
    if (!samples->stream)
        throw std::runtime_error(std::string("the sound cannot be decoded: ") + Mix_GetError());
    const double seconds = Mix_MusicDuration(samples->stream.get());
    samples->milliseconds = 1000 * seconds;

    // A file of 20 s is decoded whole under either setting. One of 60 s is streamed under
    // `StreamIfLong`, and one of 200 s is streamed there but refused under `Whole`.
    if (decoding == Decoding::Whole || seconds < streamedFromSeconds) {
        if (seconds > longestDecodedSeconds)
            throw std::runtime_error("the sound is too long");
        // The decoder reads from `file`, so it has to go before those bytes are released below.
        samples->stream.reset();
        samples->decoded.reset(Mix_LoadWAV_RW(reader(samples->file), SDL_TRUE));
        if (!samples->decoded)
            throw std::runtime_error(std::string("the sound cannot be decoded: ") + Mix_GetError());
        // Measured from the samples themselves: 176400 bytes make 1000 ms.
        samples->milliseconds = 1000.0 * samples->decoded->alen / (sampleRate * bytesPerFrame);
        // Swapping gives the memory back, which `clear` need not do.
        std::string().swap(samples->file);
    }
    samples_ = samples;
}

void Sound::load(const std::filesystem::path& file, core::Callback<const Sound&> done) {
    // Shared by the worker and the callback. If the constructor throws, the assignment never
    // happens and `done` receives the empty sound.
    const auto sound = std::make_shared<Sound>();
    core::Workers::current().run([sound, file] { *sound = Sound(file, Decoding::Whole); },
                                 {done.lifetime(), [sound, file, done](const std::string& error) {
                                      if (!error.empty())
                                          core::trace("Sound | skipped " + file.filename().string() + ": " + error);
                                      done(*sound);
                                  }});
}

double Sound::length() const {
    return samples_ ? samples_->milliseconds : 0;
}

} // namespace runtime::audio
