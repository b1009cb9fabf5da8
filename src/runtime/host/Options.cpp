/*
 * Turns the words of the command line into an Options value, on top of a table of known devices.
 * Parsing goes through the words once, and each option that needs a value takes the word after it.
 * Bad input ends in a FatalError at the first problem. The pixel size is the exception to handling
 * words as they come: it is applied after the last one.
 */
#include "runtime/host/Options.hpp"

#include "runtime/core/Errors.hpp"

#include <fmt/core.h>

#include <charconv>

namespace runtime::host {
namespace {

using System = core::Capabilities::System;

// The order here is also the order of the names in the error from Device::named.
constexpr Device devices[] = {
    {"desktop", System::Desktop, 480, 800, 160},
    {"android-phone", System::Android, 1080, 1920, 420},
    {"android-tablet", System::Android, 1200, 1920, 224},
    {"iphone", System::Ios, 640, 1136, 326},
    {"ipad", System::Ios, 1536, 2048, 264},
};

constexpr int smallestSide = 160;
constexpr int largestSide = 4096;

// Succeeds only if the whole text is a number that fits T. "12px", "+5" and an empty text give
// nothing, and so does "-1" for an unsigned type.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A part that is missing or unreadable becomes 0, which is below smallestSide, so a single range
// check rejects it too. "720x1280" gives 720 and 1280, while "720" gives 720 and 0 and throws. The
// system and the dpi stay those of the device.
void resize(Device& device, std::string_view size) {
    const std::size_t cross = size.find('x');
    device.width = wholeNumber<int>(size.substr(0, cross)).value_or(0);
    device.height = cross == std::string_view::npos ? 0 : wholeNumber<int>(size.substr(cross + 1)).value_or(0);
    if (std::min(device.width, device.height) < smallestSide || std::max(device.width, device.height) > largestSide)
        throw core::FatalError(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", smallestSide, largestSide, size));
}

// Splits at the first equals sign: "a=b=c" sets a to "b=c", and "a=" sets it to an empty text.
// "=b" and "a" throw. A repeated key keeps its last value.
void addSetting(Options& options, const std::string& pair) {
    const std::size_t equals = pair.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw core::FatalError("--set takes KEY=VALUE");
    options.settings[pair.substr(0, equals)] = pair.substr(equals + 1);
}

std::uint64_t seedFrom(const std::string& text) {
    if (const auto seed = wholeNumber<std::uint64_t>(text))
        return *seed;
    throw core::FatalError(fmt::format("--seed takes a whole number, not \"{}\"", text));
}

} // namespace

const char* const Options::usage = R"(Options:
  --home DIR       stores, downloads and documents all go under DIR (default: the user's data folder)
  --app-dir DIR    the baked application folder (default: app, beside the program)
  --device NAME    desktop (default), android-phone, android-tablet, iphone or ipad
  --size WxH       another pixel size for that device
  --manifest TEXT  the configuration variables of an Android build, as in 'useTorvale,true;wallpaperSet,abc'
  --set KEY=VALUE  overrides a value of settings.json
  --seed N         seeds the random source
)";

// Collects the names while it searches, so the list is complete by the time the search has failed.
Device Device::named(std::string_view name) {
    std::string names;
    for (const Device& device : devices) {
        if (device.name == name)
            return device;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", device.name);
    }
    throw core::FatalError(fmt::format("there is no device \"{}\"; choose from {}", name, names));
}

Options Options::parse(const std::vector<std::string>& words) {
    Options options;
    // Kept until all words are read, because --device replaces the whole device. "--size 720x1280
    // --device ipad" therefore still gives an ipad of 720 by 1280.
    std::optional<std::string> size;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string& word = words[index];
        // Moves the loop's index on, so the value is not read as an option next. The reference
        // word was bound before that and still names the option in the error. Any following word
        // is taken, even one that starts with dashes.
        const auto value = [&]() -> const std::string& {
            if (++index == words.size())
                throw core::FatalError(word + " needs a value");
            return words[index];
        };
        if (word == "--home")
            options.home = value();
        else if (word == "--app-dir")
            options.appDir = value();
        else if (word == "--device")
            options.device = Device::named(value());
        else if (word == "--size")
            size = value();
        else if (word == "--manifest")
            options.manifest = value();
        else if (word == "--set")
            addSetting(options, value());
        else if (word == "--seed")
            options.seed = seedFrom(value());
        else if (word == "--help" || word == "-h")
            options.help = true;
        else
            throw core::FatalError(fmt::format("there is no option \"{}\" (try --help)", word));
    }
    if (size)
        resize(options.device, *size);
    return options;
}

} // namespace runtime::host
