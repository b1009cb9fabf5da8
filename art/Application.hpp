#pragma once

#include "art/bake/Cookbook.hpp"

namespace art {

/// Everything in the application folder.
bake::Cookbook applicationCookbook();

} // namespace art
