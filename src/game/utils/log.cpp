#include "game/utils/log.hpp"

#include "game/platform/PlatformWrapper.hpp"
#include "runtime/core/Diagnostics.hpp"

namespace game::utils {

void writeLogLine(const std::string& line) {
    // Whatever befalls the message log, the caller goes on: logging never fails.
    try {
        platform::PlatformWrapper::getInstance()->logMessage("VellEngine", line);
    } catch (...) {
    }
    runtime::core::trace(line);
}

} // namespace game::utils
