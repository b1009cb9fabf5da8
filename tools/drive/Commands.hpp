#pragma once

#include <string>

namespace drive {

class Driver;

extern const char* const commandHelp;

/// Carries out one line of input and answers with one line of JSON. Only a `FatalError` is thrown.
std::string runCommand(Driver& driver, const std::string& line);

} // namespace drive
