#pragma once

#include "runtime/core/Callback.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace runtime::audio {

struct Samples;

/// A sound that is ready to play. Copies share its data.
class Sound {
public:
    enum class Decoding {
        Whole,
        /// A long file stays compressed and is decoded as it plays. Only one such sound plays at a time.
        StreamIfLong
    };

    Sound() = default;

    /// Reads an MP3, OGG or WAV file, on any thread while the `Mixer` exists. Throws `std::runtime_error` when it is
    /// damaged or absurdly large. The sound's name is the file's without folder and extension.
    Sound(const std::filesystem::path& file, Decoding decoding);

    /// Reads and decodes off the frame thread. A failure is logged and gives an empty sound.
    static void load(const std::filesystem::path& file, core::Callback<const Sound&> done);

    explicit operator bool() const { return samples_ != nullptr; }
    const std::string& name() const { return name_; }
    /// In milliseconds.
    double length() const;

private:
    friend class Channel;

    std::string name_;
    std::shared_ptr<const Samples> samples_;
};

} // namespace runtime::audio
