#pragma once

#include <filesystem>

/// What the baker needs to know of the computer that it runs on.
namespace art::bake::machine {

int cores();

/// The memory that a bake may take while leaving room for everything else.
int spareMegabytes();

/// When the running program was linked.
std::filesystem::file_time_type programBuilt();

/// The checkout that the running program was built in: the nearest folder above it that holds "art/bake".
std::filesystem::path projectRoot();

} // namespace art::bake::machine
