#include "runtime/core/Console.hpp"

namespace runtime::core {

void writeLine(std::FILE* stream, std::string_view line) noexcept {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    // The next line is tried again, for the disk may have room by then.
    std::clearerr(stream);
}

} // namespace runtime::core
