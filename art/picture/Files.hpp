#pragma once

#include "art/picture/Picture.hpp"

#include <filesystem>

/// Picture files. Writers create missing folders; every failure throws an error that names the file.
namespace art::picture {

constexpr int defaultJpegQuality = 88;

Picture readPng(const std::filesystem::path& file);
void writePng(const Picture& picture, const std::filesystem::path& file);

Picture readJpeg(const std::filesystem::path& file);
/// Writes a baseline JPEG; alpha is dropped.
void writeJpeg(const Picture& picture, const std::filesystem::path& file, int quality = defaultJpegQuality);

/// Reads or writes the format that the file's extension names.
Picture read(const std::filesystem::path& file);
void write(const Picture& picture, const std::filesystem::path& file);

} // namespace art::picture
