#pragma once

#include <stdexcept>

namespace runtime::core {

/// A failure that the application cannot run with. It passes every guard; the host prints it and exits non-zero.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hands the exception being handled to the top-level handlers (see `Diagnostics`), or rethrows a `FatalError`.
void reportCurrentException();

/// Runs `function`. If it throws, the error is reported and the caller goes on.
template <class F>
void guarded(F&& function) {
    try {
        function();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace runtime::core
