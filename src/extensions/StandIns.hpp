#pragma once

namespace extensions {

/// Puts the stand-ins for the native extensions that the current device would have behind the extension bridge.
void installStandIns();

} // namespace extensions
