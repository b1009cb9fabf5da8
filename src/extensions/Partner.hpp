#pragma once

#include "runtime/host/Extension.hpp"

namespace extensions {

/// Stands in for the partner's extension. It has no server behind it, so it declines every request, which the game's
/// client then answers itself. Errors, time-outs and disconnections can be posted to it as status events.
class Partner : public runtime::host::Extension {
public:
    runtime::host::Value call(const std::string& /*request*/, const runtime::host::Arguments& /*arguments*/) override {
        return false;
    }
};

} // namespace extensions
