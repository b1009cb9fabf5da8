#pragma once

#include <set>
#include <string>

namespace game::torv {

/// Keeps passwords, hashes and tokens out of the partner's texts before they are logged or shown.
class Secrets {
public:
    void remember(const std::string& secret);

    /// Masks what was remembered, and the value of every member whose name says that it is a secret. The text need
    /// not be well formed.
    std::string hiddenIn(std::string text) const;

private:
    std::set<std::string> known_;
};

} // namespace game::torv
