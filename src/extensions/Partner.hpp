#pragma once

#include "runtime/host/Extension.hpp"

namespace extensions {

/// Stands in for the partner's extension. It has no server behind it, so as a rule it declines every request, which
/// the game's client then answers itself. The setting "partner.<request>" makes it take that request and answer it
/// badly: "silent" (never), "garbled" (with a success whose text cannot be read) or "drops" (the connection is lost
/// in place of the answer). Errors, time-outs and disconnections can also be posted to it as status events.
class Partner : public runtime::host::Extension {
public:
    runtime::host::Value call(const std::string& request, const runtime::host::Arguments& arguments) override;
};

} // namespace extensions
