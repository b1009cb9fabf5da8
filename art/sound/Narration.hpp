#pragma once

#include "art/bake/Recipe.hpp"

namespace art::sound {

inline const bake::Package voice{"flite", "flite"};

/// Reads a text aloud into "narrations/NAME.mp3". The game asks for "synopsis" and for "Scene" with a scene's number.
bake::Recipe narrationRecipe(const std::string& name, const std::string& text);

/// Splits a text into sentences, spelt so that the voice says them properly.
std::vector<std::string> spokenSentences(std::string text);

} // namespace art::sound
