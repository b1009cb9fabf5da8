#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::utils {

/// Sends one line to the platform gateway's message log and to the debug trace.
void writeLogLine(const std::string& line);

/// The values as text, joined by commas. An absent value is an empty piece, and a list gives its elements.
class LogLine {
public:
    template <class T>
    void add(const T& value) {
        append(fmt::format("{}", value));
    }
    template <class T>
    void add(const std::optional<T>& value) {
        value ? add(*value) : add(nullptr);
    }
    template <class T>
    void add(const std::vector<T>& values) {
        for (const T& value : values)
            add(value);
    }
    void add(std::nullptr_t) { append(""); }

    const std::string& text() const { return text_; }

private:
    void append(std::string_view piece) { text_.append(pieces_++ == 0 ? "" : ",").append(piece); }

    std::string text_;
    int pieces_ = 0;
};

} // namespace game::utils

namespace game {

/// Logs its arguments as one line, joined by commas. The logarithm is `std::log`.
template <class... Args>
void log(const Args&... rest) {
    utils::LogLine line;
    (line.add(rest), ...);
    utils::writeLogLine(line.text());
}

} // namespace game
