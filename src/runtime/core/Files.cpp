/*
 * Reads a file into a string, checking its size before allocating memory for it.
 */
#include "runtime/core/Files.hpp"

#include <fstream>
#include <system_error>

namespace runtime::core {

std::string readFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        throw std::runtime_error(error.message());
    if (size > maxBytes)
        throw std::runtime_error("the file is too large");

    std::string bytes(size, '\0');
    // Fails if the file does not open or yields fewer bytes than the size measured above.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error("the file cannot be read");
    return bytes;
}

} // namespace runtime::core
