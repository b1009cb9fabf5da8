#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace tools::monkey {

/// A command line of "--name value" pairs. Whatever is wrong with it is thrown as `std::invalid_argument`.
class Arguments {
public:
    /// `defaults` has every name that may be given.
    Arguments(int argc, char** argv, std::map<std::string, std::string> defaults) : values_(std::move(defaults)) {
        for (int index = 1; index < argc; index += 2) {
            if (!values_.contains(argv[index]) || index + 1 == argc)
                throw std::invalid_argument(argv[index]);
            values_[argv[index]] = argv[index + 1];
        }
    }

    const std::string& text(const std::string& name) const { return values_.at(name); }

    std::uint64_t number(const std::string& name) const {
        const char* end = text(name).data() + text(name).size();
        std::uint64_t number = 0;
        const auto result = std::from_chars(text(name).data(), end, number);
        if (result.ec != std::errc() || result.ptr != end)
            throw std::invalid_argument(name);
        return number;
    }

private:
    std::map<std::string, std::string> values_;
};

} // namespace tools::monkey
