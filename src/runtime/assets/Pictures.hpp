#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Callback.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime::assets {

/// Decodes a PNG or JPEG. Throws `std::runtime_error` when it is damaged or absurdly large.
core::Bitmap decodePicture(std::string_view bytes);

std::string encodePng(const core::Bitmap& bitmap);

/// Reads and decodes off the frame thread. A failure is logged and gives an empty bitmap, which `done` may move from.
void loadPicture(const std::filesystem::path& file, core::Callback<core::Bitmap&> done);

/// The same for a picture that is already in memory; `name` is what the log calls it.
void loadPictureFromBytes(const std::string& name, std::string bytes, core::Callback<core::Bitmap&> done);

} // namespace runtime::assets
