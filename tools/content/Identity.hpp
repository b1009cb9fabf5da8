#pragma once

#include <filesystem>

namespace tools::content {

/// The self-signed certificate of "localhost" and 127.0.0.1 in a folder. It is made at first use, and made anew when
/// it is damaged or has run out.
struct Identity {
    explicit Identity(const std::filesystem::path& folder);

    /// What clients trust, through the setting "caFile".
    std::filesystem::path certificate;
    /// Readable by its owner alone.
    std::filesystem::path key;
};

} // namespace tools::content
