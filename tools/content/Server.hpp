#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace tools::content {

inline constexpr int defaultPort = 47615;

class PortTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// Holds the certificate, its key and the folder of the archives.
    std::filesystem::path home;
    /// Holds "avatars" and "charms".
    std::filesystem::path pictures;
    std::filesystem::path baker;
    /// 0 takes any that is free.
    int port = defaultPort;
};

/// Stands in for the maker's and the partner's web servers, over HTTPS on the loopback address, for as long as it
/// exists. It answers these and nothing else:
///
///     /                            the connectivity probe
///     /vell-art-set-zips/ID.zip    an art set, baked the first time that it is asked for
///     /avatars/NAME.png, /charms/NAME.png
///
/// A request for an archive waits for the bake, unless it says "Prefer: respond-async": then the answer is 202 with the
/// progress, from 0 to 1, until the archive is there.
class Server {
public:
    /// Throws `PortTaken`.
    explicit Server(const Options& options);
    ~Server();

    int port() const;
    const std::filesystem::path& certificate() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tools::content
