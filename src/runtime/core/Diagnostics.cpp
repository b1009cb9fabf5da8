/*
 * Passes trace lines, missing assets and uncaught errors to the signals of the current
 * `Diagnostics`; without one, the first two are dropped and exceptions travel on.
 */
#include "runtime/core/Diagnostics.hpp"

namespace runtime::core {

void Diagnostics::reportUncaught(const std::string& message) {
    ++uncaughtErrorCount_;
    // An error reported while another is being emitted is counted but not emitted, which prevents
    // endless recursion.
    if (std::exchange(reporting_, true))
        return; // a handler itself has failed
    if (uncaughtError.empty())
        trace("Uncaught error: " + message);
    uncaughtError.emit(message);
    reporting_ = false;
}

void trace(std::string_view line) {
    if (Diagnostics::exists())
        Diagnostics::current().traced.emit(line);
}

void noteMissingAsset(std::string_view name) {
    if (Diagnostics::exists())
        Diagnostics::current().assetMissing.emit(name);
}

void reportCurrentException() {
    if (!Diagnostics::exists())
        throw;
    try {
        throw;
    } catch (const FatalError&) {
        // Must precede the `std::exception` handler, which would also match it.
        throw;
    } catch (const std::exception& error) {
        Diagnostics::current().reportUncaught(error.what());
    } catch (...) {
        Diagnostics::current().reportUncaught("unknown error");
    }
}

} // namespace runtime::core
