#include "game/utils/log.hpp"

#include "game/platform/PlatformWrapper.hpp"
#include "runtime/core/Diagnostics.hpp"

namespace game::utils {

void writeLogLine(const std::string& line) {
    platform::PlatformWrapper::getInstance()->logMessage("VellEngine", line);
    runtime::core::trace(line);
}

} // namespace game::utils
