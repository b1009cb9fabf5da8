#pragma once

#include "art/bake/Oven.hpp"
#include "art/bake/Package.hpp"
#include "art/sound/signal/Clip.hpp"

namespace art::sound {

inline const bake::Package oggEncoder{"vorbis-tools", "oggenc"};
inline const bake::Package mp3Encoder{"lame", "lame"};
inline const bake::Package converter{"sox", "sox"};

/// Ogg Vorbis keeps the exact length, so loops stay seamless.
void writeOgg(const Clip& clip, const bake::Oven& oven, const std::filesystem::path& output);

/// A single channel, at a bit rate meant for speech.
void writeSpeechMp3(const Clip& clip, const bake::Oven& oven, const std::filesystem::path& output);

/// Reads a sound file of any rate, through the given effects of the converter.
Clip readClip(const std::filesystem::path& file, const bake::Oven& oven, const std::vector<std::string>& effects = {});

} // namespace art::sound
