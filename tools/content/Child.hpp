#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace tools::content {

/// Runs the program whose path is the first argument, without a shell, and hands over each line that it prints. It is
/// killed when a stop is requested or this process dies. True when it ended well.
bool runChild(std::vector<std::string> arguments, const std::function<void(const std::string&)>& onLine,
              const std::stop_token& stop);

} // namespace tools::content
