#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"

#include <string>

namespace runtime::host {

/// What the application asks of the operating system. The host listens and carries it out.
class System : public core::Service<System>, public core::Owner {
public:
    core::Signal<const std::string&> urlOpened;
    /// Asks for a picture of the stage on the clipboard.
    core::Signal<> copyStageToClipboard;

    /// Opens a web address or store link outside the application. A text without a scheme opens nothing.
    void openUrl(const std::string& url);

    /// Whether files may be written to the documents folder. The setting "storagePermission" plays the device's
    /// part: "ask" grants it on request, "deny" refuses, and anything else has granted it already.
    bool hasStoragePermission() const;
    /// Answers in a later frame.
    void requestStoragePermission(core::Callback<bool> answered);

private:
    bool permissionGranted_ = false;
};

} // namespace runtime::host
