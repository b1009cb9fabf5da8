#pragma once

#include <string>

namespace game::utils {

/// A developer's log, drawn over everything until the application ends.
class LogToScreen {
public:
    static void print(const std::string& text);
};

} // namespace game::utils
