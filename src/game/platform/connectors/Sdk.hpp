#pragma once

#include "runtime/host/Extensions.hpp"

namespace game::platform::connectors {

/// A connector's line to its ad network. When the network is not installed, calls answer nothing and no report comes.
class Sdk {
public:
    using Report = runtime::core::Callback<const std::string&, const std::string&>;

    /// `onReport` gets the kind of ad that a report is about, and what happened to it.
    Sdk(const std::string& extensionId, Report onReport)
        : context_(runtime::host::Extensions::current().openContext(extensionId)) {
        if (context_)
            context_->status.connect(std::move(onReport));
    }

    runtime::host::Value call(const std::string& function, const runtime::host::Arguments& arguments = {}) const {
        return context_ ? context_->call(function, arguments) : runtime::host::Value();
    }

private:
    runtime::host::Extension* context_;
};

} // namespace game::platform::connectors
