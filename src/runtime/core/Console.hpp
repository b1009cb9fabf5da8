#pragma once

#include <cstdio>
#include <string_view>

namespace runtime::core {

/// Writes the line and a line break, and flushes the stream. A line that cannot be written, as on a full disk or to a
/// closed terminal, is lost and nothing else happens: what a program says never ends it.
void writeLine(std::FILE* stream, std::string_view line) noexcept;

} // namespace runtime::core
