#pragma once

#include <string>
#include <vector>

namespace art::bake {

/// Runs a program from the search path, without a shell, and returns what it printed. Throws when it fails.
std::string runProgram(std::vector<std::string> arguments);

} // namespace art::bake
