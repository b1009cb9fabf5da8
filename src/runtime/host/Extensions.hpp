#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/host/Extension.hpp"

#include <map>

namespace runtime::host {

/// The bridge to the native extensions that are installed, each under its id.
class Extensions : public core::Service<Extensions> {
public:
    /// Before the game starts. A null extension takes the one of that id away.
    void install(const std::string& id, std::unique_ptr<Extension> extension) { installed_[id] = std::move(extension); }

    /// The context through which the extension is called and heard, or null when it is not installed.
    Extension* openContext(const std::string& id) const {
        const auto found = installed_.find(id);
        return found == installed_.end() ? nullptr : found->second.get();
    }

    /// Raises the status events that were posted. The host calls it every frame.
    void deliver() {
        for (const auto& [id, extension] : installed_)
            if (extension)
                for (const auto& [code, level] : std::exchange(extension->posted_, {}))
                    extension->status.emit(code, level);
    }

private:
    std::map<std::string, std::unique_ptr<Extension>> installed_;
};

} // namespace runtime::host
