#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tools::fuzz {

enum class Format { Bytes, Xml, Json };

/// One kind of input from outside, and the code that uses it.
class Target {
public:
    explicit Target(Format inputFormat) : format(inputFormat) {}
    virtual ~Target() = default;

    /// Any exception is a finding: a target itself catches the refusals that are due.
    virtual void run(const std::string& input) = 0;

    const Format format;
    /// What the search starts from.
    std::vector<std::string> samples;
};

/// Those that use one file by itself, and those that start the whole game. Null for a name that is not theirs.
std::unique_ptr<Target> makeFileTarget(const std::string& name);
std::unique_ptr<Target> makeGameTarget(const std::string& name);

} // namespace tools::fuzz
