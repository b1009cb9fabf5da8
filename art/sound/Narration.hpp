#pragma once

#include "art/bake/Recipe.hpp"

namespace art::sound {

inline const bake::Package voice{"flite", "flite"};

/// Reads a text aloud into an MP3 file.
bake::Recipe narrationRecipe(const std::filesystem::path& file, const std::string& text);

/// Splits a text into sentences, spelt so that the voice says them properly.
std::vector<std::string> spokenSentences(std::string text);

} // namespace art::sound
